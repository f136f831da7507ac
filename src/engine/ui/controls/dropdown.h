#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace engine {

// One line of a drop-down's list.
class DropdownItem : public Button {
 public:
  Ref<Text> label;
  Ref<Node> mark;  // Shown on the chosen line; optional.
};

// Shows one of several texts and opens a list to choose another. The list exists only while it is open, above
// everything else on the canvas; a choice, a press outside it or Escape closes it.
class Dropdown : public Control {
 public:
  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);  // Keeps the value where it can, and gives no notice.
  void AddOption(std::string text);
  void RenameOption(int index, std::string text);
  // The chosen option stays chosen; when it is the one removed, the value becomes 0, with notice.
  void RemoveOption(int index);

  int Value() const { return value_; }
  void SetValue(int index);  // Clamped.
  void SetValueWithoutNotice(int index);
  Event<int> OnValueChanged;

  void Open();
  void Close();
  Node* OpenList() const { return list_.Get(); }

  void SetCaption(Text& caption);
  // Both are copied on opening, so they can be inactive children or drafts that many drop-downs share. The list has a
  // ScrollView with empty content on or below its node; its size is its least width and its greatest height.
  Ref<Node> listTemplate;
  Ref<DropdownItem> itemTemplate;

 private:
  void Operate(const PointerEvent& event) override;
  void OnCreate() override { list_ = nullptr; }  // The copy of an open drop-down is closed.
  void OnDisable() override;
  void OnInteractionChanged() override;

  Node& MakeOverlay(Node& canvas);
  void AddItem(Node& content, int index);
  void PlaceList(float wantedHeight) const;
  void OptionsChanged();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> caption_;
  Ref<Node> list_;
};

}  // namespace engine
