#pragma once

#include "levels/editor/talk_row.h"

// Carries the copy of a line under the pointer while the line is dragged. Its node shows only for that time, and lets
// the pointer through.
class TalkDrag : public engine::Component {
 public:
  // A dragged row, and the other row on which it was let go. That may be one of another event.
  engine::Event<TalkRow&, TalkRow&> OnDropped;

  // Makes the row draggable by its handle.
  void Watch(TalkRow& row);

 private:
  void OnDisable() override;

  void Lift(TalkRow& row, const engine::PointerEvent& event);
  void Follow(const engine::PointerEvent& event) const;
  void Drop(const engine::PointerEvent& event);
  bool Carries(const engine::PointerEvent& event) const { return row_ && pointer_ == event.pointer; }

  engine::Ref<TalkRow> row_;
  engine::Ref<engine::Node> copy_;
  int pointer_ = 0;
};
