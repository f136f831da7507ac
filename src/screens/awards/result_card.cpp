/*
 * Runs the card that closes a chat: its bars fill while it is invisible, then an animation reveals
 * it. SetValue starts one FillBar job for each of the three stats, and the jobs share
 * barsFilling_. The job that brings the count back to 0 sets "Show" on the animator. When the
 * animation is over, ShowOver lets the pointer in and calls the action that SetValue stored. Apart
 * from this, RestForAPicture changes the button tints for one frame.
 */
#include "screens/awards/result_card.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "data/language/multilingualism.h"
#include "engine/core/time.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

// Calls `show` once a frame with the progress from 0, and last with exactly 1.
template <class Show>
Job Ramp(float seconds, Show show) {
  // With 1 second and frames of 0.25, `show` gets 0, 0.25, 0.5 and 0.75 here, then 1 after the
  // loop. Frame times rarely add up to the exact duration, so the final value needs that call of
  // its own. A duration of 0 goes straight to it.
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    show(elapsed / seconds);
    co_await NextFrame();
  }
  show(1);
}

// Anchors are shares of the parent, so a rate of 0.3 covers the left 30% of the track at any
// width. The zero offsets keep the bar's edges on its anchors.
void SetRate(Node& bar, float rate) {
  bar.SetAnchors({0, 0}, {rate, 1});
  bar.SetOffsets({}, {});
}

// Inside the end of a bar that has room for it, else just past the end.
void PlaceLabel(Text& label, const Node& bar) {
  const bool inside = bar.Size().x > label.PreferredWidth();
  label.SetStyle(&TextStyle::align, inside ? Align::Right : Align::Left);
  // The view pins the label to the bar's right end. A pivot on the label's right edge therefore
  // puts it inside the bar, and one on its left edge puts it just outside.
  label.GetNode().SetPivot({inside ? 1 : 0, 0.5F});
  label.GetNode().SetAnchoredPosition({});
}

}  // namespace

void ResultTalkItemUI::OnCreate() {
  NewGameButton->OnClick.Subscribe(*this, [this] { OnClickNewGame(*Transfer); });
  ReStartGameButton->OnClick.Subscribe(*this, [this] { OnClickReStartGame(*Transfer); });
  ShareButton->OnClick.Subscribe(*this, [this] { OnClickShare(*Transfer); });
  // Leaving before the card is there would leave the ending uncounted.
  Group->SetAlpha(0);
  Group->catchesPointer = false;
}

void ResultTalkItemUI::OnStart() {
  ReStartGameButton->GetNode().SetActive(DataController::Instance().Config().ShowRestartGameButton);
}

void ResultTalkItemUI::SetEnding(const NarrationData* ending) {
  if (!ending || ending->NarrationStruct.name.empty()) return;
  EndingText->SetText(Multilingualism::Instance().GetValue(ending->NarrationStruct.name, true));
}

void ResultTalkItemUI::SetValue(std::shared_ptr<ITransfer> transfer, std::function<void()> playOverResult) {
  Transfer = std::move(transfer);
  PlayerOverResultAction = std::move(playOverResult);
  // The transfer and the action are kept either way, but the filling jobs are started only on a
  // running component.
  if (!IsRunning()) return;
  StartJob(FillBar(SheNiuZhiImage, SheNiuZhiText, Transfer->GetProperty(RunningData::NB)));
  StartJob(FillBar(XinQingZhiImage, XinQingZhiText, Transfer->GetProperty(RunningData::Mood)));
  StartJob(FillBar(CaiFuZhiImage, CaiFuZhiText, Transfer->GetProperty(RunningData::Money)));
}

Job ResultTalkItemUI::FillBar(Ref<Image> bar, Ref<Text> label, int value) {
  constexpr int Full = 100;
  constexpr float FillSeconds = 1, FadeSeconds = 0.3F;
  ++barsFilling_;
  // A value of 130 gives a full bar that reads 100/100, and -5 gives an empty one that reads
  // 0/100.
  value = std::clamp(value, 0, Full);
  const float rate = static_cast<float>(value) / Full;
  const Ref<AlphaGroup> labelGroup = label->GetNode().GetOrAdd<AlphaGroup>();
  labelGroup->SetAlpha(0);
  label->SetText(fmt::format(" {}/{} ", value, Full));

  co_await Ramp(FillSeconds, [&](float progress) { SetRate(bar->GetNode(), rate * progress); });
  // PlaceLabel measures the bar, so it has to wait for the final width. The label is still
  // transparent here and fades in at its settled place.
  PlaceLabel(*label, bar->GetNode());
  co_await Ramp(FadeSeconds, [&](float progress) { labelGroup->SetAlpha(progress); });
  if (--barsFilling_ == 0) Animator->SetBool("Show", true);
}

void ResultTalkItemUI::ShowOver() {
  Group->catchesPointer = true;
  if (PlayerOverResultAction) PlayerOverResultAction();
}

void ResultTalkItemUI::RestForAPicture() { StartJob(RestUntilTheNextFrame()); }

Job ResultTalkItemUI::RestUntilTheNextFrame() {
  std::vector<std::pair<Ref<Button>, Control::Tints>> kept;
  for (Button* button : GetNode().GetAllInChildren<Button>()) {
    Control::Tints resting = button->GetTints();
    // The tints are kept before they are changed, as they could not be read back from the button
    // afterwards.
    kept.emplace_back(button, resting);
    resting.hovered = resting.pressed = resting.normal;
    button->SetTints(resting);
  }
  co_await NextFrame();
  for (const auto& [button, tints] : kept) {
    // A button can be destroyed during the wait, so each reference is checked before its tints go
    // back.
    if (button) button->SetTints(tints);
  }
}
