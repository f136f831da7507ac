#pragma once

#include "levels/browser/level_item.h"

class CustomEventPanelUI;

// One tab of the level browser: it fills the browser's list, a page at a time, and answers to the rows' buttons. It is
// a component of the browser's node, so its work ends when the browser is hidden.
class LevelTab : public engine::Component {
 public:
  // Whatever the size of a page is.
  static constexpr int PagingStep = 10;

  // Shows the first page.
  void Open();
  bool IsOpening() const { return opening_.IsRunning(); }
  // Both are ignored while a page is on its way.
  void TurnBack();
  void TurnOn();

 protected:
  CustomEventPanelUI& Browser() const;
  // Appends a row that can be played, liked and bookmarked.
  CustomEventItemUI& AddRow(LevelRecord level, CustomEventItemUI::CustomEventType kind);
  std::string PageName() const;

  virtual engine::Job ShowFirstPage() { return ShowPage(); }
  virtual engine::Job ShowPage() = 0;
  // The furthest that a page may start.
  virtual int LastStart() const = 0;
  virtual void Play(CustomEventItemUI& row);

  int start_ = 0;

 private:
  void TurnTo(int start);
  static void Bookmark(CustomEventItemUI& row);
  static engine::Job Like(engine::Ref<CustomEventItemUI> row);

  engine::JobHandle opening_;
  engine::JobHandle turning_;
};
