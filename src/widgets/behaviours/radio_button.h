#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Buttons of which one at most is selected. Siblings belong together: their group lies on their parent, and the first
// of them adds it when it is missing.
namespace Corvane::SingleComponent {

template <class Member>
class BasicRadioGroup : public engine::Component {
 public:
  engine::Event<Member*> OnSelect;
  engine::Ref<Member> CurrentButton;

  // Null clears the selection.
  virtual void Select(Member* button) {
    if (button == CurrentButton.Get()) return;
    CurrentButton = button;
    OnSelect(button);
  }

 protected:
  void Forget(const Member& button) {
    if (CurrentButton.Get() == &button) CurrentButton = nullptr;
  }
};

template <class Self, class GroupType>
class BasicRadioButton : public engine::Component {
 public:
  using RadioGroup = GroupType;

  engine::Event<Self&> OnSelect;
  engine::Ref<engine::Text> ShowText;
  engine::Ref<engine::Button> ClickButton;
  std::string Key;  // For the owner's use.
  engine::Ref<RadioGroup> Group;

  void Select() {
    if (Group) Group->Select(static_cast<Self*>(this));
  }
  void SetText(std::string text) {
    if (ShowText) ShowText->SetText(std::move(text));
  }

 protected:
  virtual void ShowMark(bool selected) = 0;

  void OnCreate() override {
    ShowMark(false);
    if (engine::Node* parent = GetNode().Parent()) Group = parent->GetOrAdd<RadioGroup>();
    if (Group) Group->OnSelect.Subscribe(*this, &BasicRadioButton::FollowGroup);
    if (ClickButton) ClickButton->OnClick.Subscribe(*this, &BasicRadioButton::Select);
  }

 private:
  void FollowGroup(Self* selected) {
    ShowMark(selected == this);
    if (selected == this) OnSelect(*selected);
  }
};

class RadioButton;

// The framework's group knows its members, and ignores any other button.
class MemberRadioGroup : public BasicRadioGroup<RadioButton> {
 public:
  const std::vector<engine::Ref<RadioButton>>& RadioButtons() const { return radioButtons_; }
  void AddRadioButton(RadioButton& button);
  void RemoveRadioButton(RadioButton& button);
  void Select(RadioButton* button) override;

 private:
  bool IsMember(RadioButton* button) const;

  std::vector<engine::Ref<RadioButton>> radioButtons_;
};

class RadioButton : public BasicRadioButton<RadioButton, MemberRadioGroup> {
 public:
  engine::Ref<engine::Node> SelectStateObj;

 private:
  void ShowMark(bool selected) override;
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Corvane::SingleComponent

class RadioButton;

// The game's group selects whichever button asks.
class OpenRadioGroup : public Corvane::SingleComponent::BasicRadioGroup<RadioButton> {
 public:
  void RadioButtonRemove(RadioButton& button);
};

class RadioButton : public Corvane::SingleComponent::BasicRadioButton<RadioButton, OpenRadioGroup> {
 public:
  engine::Ref<engine::Image> SelectStateImage;

 private:
  void ShowMark(bool selected) override;
  void OnDestroy() override;
};
