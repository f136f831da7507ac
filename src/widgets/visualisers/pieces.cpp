/*
 * Lends out nodes by number, takes surplus ones back into a pool, and builds the lines, markers
 * and meshes that a view shows. Nodes are switched off and on again, and a new one is made only
 * when the pool gives no spare.
 */
#include "widgets/visualisers/pieces.h"

namespace Corvane::AudioSampling {

using namespace engine;

namespace {

constexpr Vec3 Forward{0, 0, 1};
constexpr Vec3 Down{0, -1, 0};

Node& PlaceCopy(const Node& original, Node& view) {
  Node& copy = Instantiate(original, &view);
  copy.layer = view.layer;
  copy.SetLocalPosition({});
  return copy;
}

}  // namespace

Node& Pieces::Get(int number, const Make& make) {
  const auto take = [&]() -> Node& {
    const Ref<Node> spare = pool_.Get();
    Node& node = spare ? *spare : make();
    node.SetActive(true);
    return node;
  };
  while (std::ssize(inUse_) < number) inUse_.emplace_back(take());
  // For number 0 the index wraps round to a huge one, and at() throws.
  Ref<Node>& piece = inUse_.at(static_cast<std::size_t>(number) - 1);
  if (!piece) piece = take();  // Someone destroyed it.
  return *piece;
}

void Pieces::KeepOnly(int count) {
  // The pop stands in the loop's step, so continue drops a destroyed node without putting it into
  // the pool.
  for (; std::ssize(inUse_) > std::max(count, 0); inUse_.pop_back()) {
    if (!inUse_.back()) continue;
    inUse_.back()->SetActive(false);
    pool_.Set(inUse_.back());
  }
}

Node& MakeLine(const Node& original, Node& view) {
  Node& line = PlaceCopy(original, view);
  line.SetWorldRotation(Quat(Forward, Down));
  return line;
}

Node& MakeMarker(const Node& original, Node& view) {
  Node& marker = PlaceCopy(original, view);
  marker.SetLocalRotation(Quat(Forward, Down));
  return marker;
}

MeshShape& MeshPiece::Show(Node& view, const MaterialPtr& material, Vec3 center) {
  // Material, layer and place among the siblings are set only when the shape is made; a later call
  // with another material does not change it.
  if (!shape_) {
    shape_ = view.AddChild(name_).Add<MeshShape>();
    shape_->SetMaterial(material);
    shape_->GetNode().layer = view.layer;
    shape_->GetNode().SetSiblingIndex(0);  // Under the lines and markers.
  }
  shape_->GetNode().SetActive(true);
  shape_->GetNode().SetWorldPosition(center);
  return *shape_;
}

void MeshPiece::Hide() {
  if (shape_) shape_->GetNode().SetActive(false);
}

}  // namespace Corvane::AudioSampling
