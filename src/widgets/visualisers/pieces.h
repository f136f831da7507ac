#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/shapes/mesh_shape.h"
#include "framework/pools/general_pool.h"

// The nodes that the views draw with.
namespace Corvane::AudioSampling {

// Nodes of one kind: those in use, in order, and a pool of switched-off spare ones.
class Pieces {
 public:
  using Make = std::function<engine::Node&()>;

  // The `number`th in use, counted from 1. Takes spare or new ones, and switches them on, until there are that many.
  engine::Node& Get(int number, const Make& make);
  // Puts back those beyond `count`, the last first.
  void KeepOnly(int count);

 private:
  GeneralPool<engine::Ref<engine::Node>> pool_;
  std::vector<engine::Ref<engine::Node>> inUse_;
};

// A copy of `original` at the origin of `view` and on its layer, with its forward axis pointing down.
engine::Node& MakeLine(const engine::Node& original, engine::Node& view);
// The same, but facing against the view's up axis, so that it lies flat in the ring.
engine::Node& MakeMarker(const engine::Node& original, engine::Node& view);

// A mesh under a view, made when it is first shown.
class MeshPiece {
 public:
  explicit MeshPiece(std::string name) : name_(std::move(name)) {}

  // Switches it on at `center`, a point of the world.
  engine::MeshShape& Show(engine::Node& view, const engine::MaterialPtr& material, engine::Vec3 center);
  void Hide();

 private:
  std::string name_;
  engine::Ref<engine::MeshShape> shape_;
};

}  // namespace Corvane::AudioSampling
