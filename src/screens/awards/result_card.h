#pragma once

#include <functional>
#include <memory>

#include "engine/animation/state_machine.h"
#include "engine/ui/controls/button.h"
#include "kit/look/view.h"

class ITransfer;
struct NarrationData;

// The last item of a life's chat. Three bars fill with what the player has left, out of sight; then the card shows
// itself with the ways on, which take no tap before it is there.
class ResultTalkItemUI : public engine::Component {
 public:
  static kit::View MakeView();

  engine::Event<ITransfer&> OnClickNewGame;
  engine::Event<ITransfer&> OnClickReStartGame;
  engine::Event<ITransfer&> OnClickShare;

  engine::Ref<engine::AlphaGroup> Group;  // Of the whole card, which only the show animation reveals.
  engine::Ref<engine::Text> EndingText;
  engine::Ref<engine::Image> SheNiuZhiImage;
  engine::Ref<engine::Text> SheNiuZhiText;
  engine::Ref<engine::Image> XinQingZhiImage;
  engine::Ref<engine::Text> XinQingZhiText;
  engine::Ref<engine::Image> CaiFuZhiImage;
  engine::Ref<engine::Text> CaiFuZhiText;
  engine::Ref<engine::Button> NewGameButton;
  engine::Ref<engine::Button> ReStartGameButton;
  engine::Ref<engine::Button> ShareButton;
  engine::Ref<engine::StateMachine> Animator;  // Its bool "Show" starts the show animation, which ends in ShowOver.
  std::shared_ptr<ITransfer> Transfer;
  std::function<void()> PlayerOverResultAction;

  // Heads the card with the ending's name, if there is one.
  void SetEnding(const NarrationData* ending);
  void SetValue(std::shared_ptr<ITransfer> transfer, std::function<void()> playOverResult);
  void ShowOver();
  // Until the next frame the buttons look as if no pointer were near them, for a picture taken at the end of this one.
  void RestForAPicture();

 private:
  void OnCreate() override;
  void OnStart() override;
  engine::Job FillBar(engine::Ref<engine::Image> bar, engine::Ref<engine::Text> label, int value);
  engine::Job RestUntilTheNextFrame();

  int barsFilling_ = 0;
};
