#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace engine {

// A tree of nodes that is content rather than code: a portrait, an effect. docs/templates.md has the file format.
// It keeps the tree as a draft, so it is of use only in the engine that loaded it.
class ObjectTemplate : public Asset {
 public:
  static constexpr AssetKind Kind = AssetKind::Template;
  static std::shared_ptr<ObjectTemplate> Decode(const PackedAsset& packed, AssetSource& source);

  // Takes over `draft`, a node made by Node::Draft.
  explicit ObjectTemplate(Node& draft);
  ObjectTemplate(const ObjectTemplate&) = delete;
  ~ObjectTemplate() override;

  // A new copy as the last child of `parent`, or a root of the scene for null.
  Node& Instantiate(Node* parent) const { return engine::Instantiate(*draft_, parent); }

 private:
  Ref<Node> draft_;
};

}  // namespace engine
