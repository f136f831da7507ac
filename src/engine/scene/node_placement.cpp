// Node's rectangle and transform.
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == place_.anchorMin && max == place_.anchorMax) return;
  place_.anchorMin = min;
  place_.anchorMax = max;
  // Resize returns early when the size stays the same, as when both anchors shift together, yet
  // the position has changed.
  Moved();
  Resize();
}

void Node::SetPivot(Vec2 pivot) {
  // The size stays, but the rectangle shifts around the pivot and the children are placed from it,
  // so Resize is told to go on regardless.
  if (std::exchange(place_.pivot, pivot) != pivot) Resize(true);
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(place_.anchoredPosition, position) != position) Moved();
}

void Node::SetSizeDelta(Vec2 delta) {
  place_.sizeDelta = delta;
  Resize();
}

void Node::SetSize(Vec2 size) {
  // Reverses the sum in Resize. Under a parent 200 wide with anchors 0 and 0.5 the span is 100, so
  // a size of 150 stores a delta of 50.
  SetSizeDelta(parent_ ? size - parent_->size_ * (place_.anchorMax - place_.anchorMin) : size);
}

Rect Node::LocalRect() const { return {-size_.x * place_.pivot.x, -size_.y * place_.pivot.y, size_.x, size_.y}; }

Rect Node::WorldBounds() const { return TransformedBounds(WorldMatrix(), LocalRect()); }

Vec2 Node::OffsetMin() const { return place_.anchoredPosition - place_.sizeDelta * place_.pivot; }

Vec2 Node::OffsetMax() const { return OffsetMin() + place_.sizeDelta; }

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // Reverses OffsetMin and OffsetMax. With pivot 0.5, offsets 10 and -10 give position 0 and delta
  // -20, and OffsetMin yields 0 + 10 again.
  SetAnchoredPosition(min + (max - min) * place_.pivot);
  SetSizeDelta(max - min);
}

void Node::Stretch(Edges inset) {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets({inset.left, inset.bottom}, {-inset.right, -inset.top});
}

void Node::Pin(Align corner, Vec2 offset) {
  // The size is taken first because SetAnchors may change it. With both anchors at one point the
  // span is zero, so the delta is the whole size.
  const Vec2 point = ToPoint(corner), size = size_;
  SetAnchors(point, point);
  SetPivot(point);
  SetAnchoredPosition(offset);
  SetSizeDelta(size);
}

Vec3 Node::LocalPosition() const { return {AnchorPoint() + place_.anchoredPosition, place_.depth}; }

void Node::SetLocalPosition(Vec3 position) {
  if (position == LocalPosition()) return;
  place_.anchoredPosition = Vec2(position) - AnchorPoint();
  place_.depth = position.z;
  Moved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(place_.rotation, rotation) != rotation) Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(place_.scale, scale) != scale) Moved();
}

Quat Node::WorldRotation() const { return parent_ ? parent_->WorldRotation() * place_.rotation : place_.rotation; }

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * place_.scale : place_.scale; }

void Node::SetWorldPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetWorldRotation(Quat rotation) {
  // The conjugate undoes the parent's rotation only as long as that is of unit length.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->WorldRotation()) * rotation : rotation);
}

const Mat4& Node::WorldMatrix() const {
  if (worldKnown_) return world_;
  Mat4 local = place_.rotation == NoRotation ? Mat4(1) : glm::mat4_cast(glm::normalize(place_.rotation));
  // Scaling the columns applies the scale before the rotation.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= place_.scale[axis];
  local[3] = glm::vec4(LocalPosition(), 1);
  // Asking the parent makes every ancestor's matrix known too, which ForgetWorldMatrix relies on.
  world_ = parent_ ? parent_->WorldMatrix() * local : local;
  worldKnown_ = true;
  return world_;
}

// Step by step rather than by the inverse matrix, which a scale of zero would fill with NaN.
Vec3 Node::ToLocal(Vec3 world) const {
  // The outermost ancestor is undone first, then each node's position, rotation and scale in turn.
  // For an unrotated root at 10 with scale 2, world 16 gives (16 - 10) / 2 = 3.
  const Vec3 fromPivot = (parent_ ? parent_->ToLocal(world) : world) - LocalPosition();
  const Vec3 unrotated = glm::conjugate(glm::normalize(place_.rotation)) * fromPivot;
  return glm::mix(unrotated / place_.scale, Vec3(0), glm::equal(place_.scale, Vec3(0)));
}

void Node::ClearChanged() {
  WorldMatrix();  // A change travels down only to nodes whose matrix is known.
  changed_ = false;
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return Vec2(0);
  // The pivot picks the point between the anchors. Anchors 0 and 1 with pivot 0.5, under a parent
  // 200 wide with pivot 0, give 100.
  return parent_->size_ * (glm::mix(place_.anchorMin, place_.anchorMax, place_.pivot) - parent_->place_.pivot);
}

void Node::Resize(bool pivotMoved) {
  const Vec2 span = parent_ ? parent_->size_ * (place_.anchorMax - place_.anchorMin) : Vec2(0);
  const Vec2 size = span + place_.sizeDelta;
  if (std::exchange(size_, size) == size && !pivotMoved) return;
  Moved();
  // Children come before this node's own OnRectChanged, so its components find the subtree already
  // resized. A child whose anchors coincide keeps its size and ends the descent there.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Resize();
  Notify(&Component::OnRectChanged);
  if (parent_) parent_->Notify(&Component::OnChildResized);
}

void Node::Moved() {
  if (activeInHierarchy_) scene_.RequestRedraw();
  ForgetWorldMatrix();
}

void Node::ForgetWorldMatrix() {
  changed_ = true;
  // An unknown matrix means the whole subtree is unknown and already marked as changed, since
  // ClearChanged computes the matrix before it resets the mark.
  if (!std::exchange(worldKnown_, false)) return;
  for (Node* child : children_) child->ForgetWorldMatrix();
}

}  // namespace engine
