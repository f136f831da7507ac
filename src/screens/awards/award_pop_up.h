#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/ui/controls/button.h"
#include "kit/controls/select_state_button.h"

class EventData;
class NaturalGiftData;
struct NarrationData;

// A pop-up that praises the player for something rare. A tap anywhere but on its share button asks to close it.
class AwardPopUpUI : public engine::Component {
 public:
  engine::Event<> OnClose;
  engine::Ref<engine::Button> CloseRect;
  engine::Ref<engine::Text> SpecialTipText;
  engine::Ref<engine::Button> ShareButton;  // The main screen listens to it.
  engine::Ref<engine::Node> ShareRect;
  engine::Ref<engine::StateMachine> Animator;
  bool ShareVideo = false;  // Kept for a platform that records; nothing reads these two.
  std::string VideoPath;

  // Called once, after the listeners of OnClose.
  void AfterNextClose(std::function<void()> action) { afterClose_.push_back(std::move(action)); }

 protected:
  // With the language text of `popUpMsg`, or `defaultMsg` when that is empty.
  void Praise(const std::string& popUpMsg, const std::string& defaultMsg);

 private:
  void OnCreate() override;
  void Close();

  std::vector<std::function<void()>> afterClose_;
};

// A special ending, reached for the first time.
class SpecialResultAwardUI : public AwardPopUpUI {
 public:
  engine::Ref<engine::Text> ResultNameText;
  const ::NarrationData* NarrationData = nullptr;

  void Load(const ::NarrationData& narrationData);
};

// A special talent, unlocked or given.
class SpecialNaturalGiftAwardUI : public AwardPopUpUI {
 public:
  engine::Ref<SelectStateButton> NaturalGiftButton;
  const NaturalGiftData* TagData = nullptr;

  void Load(const NaturalGiftData& tagData);
};

// An event whose every follow-up has been seen.
class AllEventPassAwardUI : public AwardPopUpUI {
 public:
  engine::Ref<engine::Text> ResultNameText;
  const ::EventData* EventData = nullptr;

  void Load(const ::EventData& eventData);
};
