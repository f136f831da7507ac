#pragma once

#include <functional>
#include <string>

#include "engine/animation/state_machine.h"
#include "engine/ui/controls/button.h"
#include "kit/look/view.h"

// A box with up to two buttons. Showing and hiding it is its caller's job.
class MsgBoxUI : public engine::Component {
 public:
  using Action = std::function<void()>;

  Action OnClickYes;
  Action OnClickNo;
  engine::Ref<engine::Button> YesButton;  // Each of these three is optional.
  engine::Ref<engine::Button> NoButton;
  engine::Ref<engine::StateMachine> ShowAnim;

  // Replaces both actions and plays the entrance.
  void Load(Action onClickYes, Action onClickNo);
  // The usual case: shows the box, and hides it again before passing on the answer.
  void Ask(std::function<void(bool yes)> onAnswer);

 private:
  void OnCreate() override;
};

namespace kit {

struct Question {
  std::string title;
  std::string text;
  std::string yes = "确定";
  std::string no = "取消";
};

// A hidden dialog that asks a fixed question.
View QuestionBox(const Question& question, engine::Ref<MsgBoxUI>& box);

}  // namespace kit
