/*
 * Moves a copy of a talk row with the pointer and reports the other row on which it is let go.
 * Lift starts a drag, Follow moves this node, and Drop hides it, which ends the drag through
 * OnDisable. `row_` is set while a drag runs.
 */
#include "levels/editor/talk_drag.h"

using namespace engine;

void TalkDrag::Watch(TalkRow& row) {
  using Kind = PointerEvent::Kind;
  // The handle is a part of the row, so the row outlives these.
  row.Handle->On(Kind::BeginDrag).Subscribe(*this, [this, &row](const PointerEvent& event) { Lift(row, event); });
  row.Handle->On(Kind::Drag).Subscribe(*this, &TalkDrag::Follow);
  row.Handle->On(Kind::EndDrag).Subscribe(*this, &TalkDrag::Drop);
}

void TalkDrag::Lift(TalkRow& row, const PointerEvent& event) {
  if (row_) return;  // A second finger.
  if (copy_) copy_->DestroyNow();
  row_ = row;
  pointer_ = event.pointer;
  copy_ = Instantiate(row.GetNode(), &GetNode());
  // After the copy is made, or the copy would be transparent too.
  row.SetDragged(true);
  GetNode().SetActive(true);
  Follow(event);
}

void TalkDrag::Follow(const PointerEvent& event) const {
  if (!Carries(event)) return;
  Vec3 position = GetNode().WorldPosition();
  position.y = event.hitWorldPosition.y;
  GetNode().SetWorldPosition(position);
}

void TalkDrag::Drop(const PointerEvent& event) {
  if (!Carries(event)) return;
  // Read before the node is hidden, because OnDisable clears `row_`.
  TalkRow& row = *row_;
  GetNode().SetActive(false);
  TalkRow* target = event.hit ? event.hit->GetInParents<TalkRow>() : nullptr;
  if (target && target != &row) OnDropped(row, *target);
}

// Also when the editor is hidden in mid-drag.
void TalkDrag::OnDisable() {
  if (row_) std::exchange(row_, nullptr)->SetDragged(false);
  if (copy_) copy_->Destroy();
}
