#include "widgets/layout_binding/kui_transform.h"

using namespace engine;

void KUITransform::InitStartData() {
  UpdateCurrentData();
  dimensions_.Start = dimensions_.Current;
}

void KUITransform::UpdateCurrentData() {
  if (root_) dimensions_.Current = root_->GetTransfromRect(GetNode());
}

void KUITransform::OnCreate() {
  const Node* parent = GetNode().Parent();
  if (!BindTrans && parent) BindTrans = parent->Get<KUITransform>();
  if (BindTrans) BindTrans->OnDimensionsChanged().Subscribe(*this, &KUITransform::BindTransDimensionsChanged);
  control_ = GetNode().GetInParents<KUIControl>();
}

void KUITransform::OnStart() {
  root_ = GetNode().GetInParents<KUIRoot>();
  InitStartData();
  otherTranses_.clear();
  for (KUITransform* other : GetNode().GetAll<KUITransform>()) {
    if (other == this) continue;
    otherTranses_.emplace_back(other);
    if (!otherControl_) other->otherControl_ = true;
  }
}

bool KUITransform::AtRest() const { return !Drives() || !GetNode().HasChanged(); }

void KUITransform::OnFrame() {
  if (!Drives() || !GetNode().HasChanged()) return;
  GetNode().ClearChanged();
  RectHasChanged();
  for (const Ref<KUITransform>& other : otherTranses_) {
    if (other) other->RectHasChanged();
  }
}

void KUITransform::RectHasChanged() {
  UpdateCurrentData();
  OnDimensionsChanged()(*this);
}

void KUITransform::BindTransDimensionsChanged(KUITransform& bindTrans) {
  if (!OpenBind || !Drives()) return;
  std::optional<KUIBindChange> total = BindTransDimensionsChanged_GetChangeValue(&bindTrans);
  if (!total) return;
  for (const Ref<KUITransform>& other : otherTranses_) {
    if (!other) continue;
    if (const auto change = other->BindTransDimensionsChanged_GetChangeValue(other->BindTrans.Get())) *total += *change;
  }
  Place(*total);
}

std::optional<KUIBindChange> KUITransform::BindTransDimensionsChanged_GetChangeValue(
    const KUITransform* bindTrans) const {
  if (!OpenBind || !bindTrans) return std::nullopt;
  return BindStruct.ChangeOf(dimensions_, bindTrans->dimensions_);
}

void KUITransform::Place(const KUIBindChange& change) {
  Node& node = GetNode();
  const Vec2 pivot = node.Pivot();
  const Vec2 min = Vec2(dimensions_.Start.LeftDownPos) + change.leftDown - change.size * pivot;
  const Vec2 max = Vec2(dimensions_.Start.RightUpPos) + change.rightTop + change.size * (1.0F - pivot);
  const Vec2 size = max - min;
  node.SetWorldPosition(Vec3(root_->TranlateCanvasToScreenPos(min + size * pivot + change.center), 0));
  node.SetSize(size);
}
