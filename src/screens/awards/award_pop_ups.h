#pragma once

#include <functional>
#include <string>

#include "screens/awards/award_pop_up.h"
#include "screens/shell/ui_state.h"

class ScreenShell;

// Opens and closes the three award pop-ups, with their screen states and effects. Showing one returns at once, whatever
// else is up; one that is open is filled anew.
class AwardPopUps : public engine::Component {
 public:
  struct Video {
    bool share = false;
    std::string path;
  };
  // May be empty. It finds the pop-up hidden, its state removed and the effects gone.
  template <class PopUp>
  using Closed = std::function<void(PopUp&)>;

  // Into the shell's `awardPopUps`.
  static kit::View MakeView(ScreenShell& shell);

  engine::Ref<SpecialResultAwardUI> specialResult;
  engine::Ref<SpecialNaturalGiftAwardUI> specialNaturalGift;
  engine::Ref<AllEventPassAwardUI> allEventPass;

  void Show(const NarrationData& ending, Video video, Closed<SpecialResultAwardUI> onClose);
  void Show(const NaturalGiftData& talent, Video video, Closed<SpecialNaturalGiftAwardUI> onClose);
  void Show(const EventData& event, Video video, Closed<AllEventPassAwardUI> onClose);

 private:
  void OnCreate() override;
  void SpecialResultAwardUI_OnClose() { Close(*specialResult, UIStateType::SpecialResultAward); }
  void SpecialNaturalGiftAwardUI_OnClose() { Close(*specialNaturalGift, UIStateType::SpecialNaturalGiftAward); }
  void AllEventPassAwardUI_OnClose() { Close(*allEventPass, UIStateType::AllEventPassAward); }
  void Close(AwardPopUpUI& popUp, UIStateType state) const;

  engine::Ref<ScreenShell> shell_;
};
