/*
 * Closes a life: announces the talents, marks the life as ended, shows the result card and then
 * the award pop-ups one at a time. Play awaits these steps in order and then loops on the R key.
 * The card's buttons act beside that loop: New game and Replay raise events for their listeners,
 * and Share takes a picture of the card.
 */
#include "screens/life/life_ending.h"

#include <fmt/format.h>

#include "data/language/multilingualism.h"
#include "engine/input/input.h"
#include "screens/awards/award_pop_ups.h"
#include "screens/awards/result_card.h"
#include "screens/dialogs/ad_gate.h"
#include "screens/life/chat/talk_panel.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

// A pop-up counts as closed as soon as anything else is on top. The shell outlives the job that waits.
Wait UntilClosed(const ScreenShell& shell, UIStateType popUp) {
  return Until([shell = &shell, popUp] { return shell->UIState() != popUp; });
}

bool WasResultKeyPressed() { return Input::Instance().WasPressed(Key::R) && !Input::Instance().TextEntry(); }

// Ids passed here must be in the table, since at has no answer for a missing one.
const NaturalGiftData& Talent(int id) { return DataController::Instance().Tables().NaturalGiftDataDic.at(id); }

Job CountEnding(Ref<ScreenShell> shell, const NarrationData* ending) {
  if (!ending) co_return;
  DataController& controller = DataController::Instance();
  // Called for special and plain endings alike, and saved before any wait; the result only decides
  // about the pop-up.
  const bool firstGet = controller.FileData().GetNarration(ending->NarrationStruct.ID);
  controller.Save();
  if (!ending->NarrationStruct.Special || !firstGet) co_return;
  shell->awardPopUps->Show(*ending, {}, nullptr);
  co_await UntilClosed(*shell, UIStateType::SpecialResultAward);
}

// The result is taken by value, so the coroutine owns the lists it is still walking through after
// each wait.
Job ShowAwards(Ref<ScreenShell> shell, HalfResult result) {
  for (const int id : result.naturalGiftIds) {
    if (!Talent(id).NaturalGiftStruct.Special) continue;
    shell->awardPopUps->Show(Talent(id), {}, nullptr);
    // Without this wait the next award would be shown while this one is still open.
    co_await UntilClosed(*shell, UIStateType::SpecialNaturalGiftAward);
  }
  for (const EventData* event : result.eventAllAPasses) {
    shell->awardPopUps->Show(*event, {}, nullptr);
    co_await UntilClosed(*shell, UIStateType::AllEventPassAward);
  }
}

}  // namespace

void LifeEnding::NewGame(const LifeCourse& course) {
  shell->GamePanelObj->SetActive(false);
  shell->SetPanelObj->SetActive(true);
  DataController::Instance().UploadEvent_GameEnd(*course.Life());
  OnNewGame(course.IsLevel() ? nullptr : course.Life().get());
}

void LifeEnding::Replay(const Course& course) {
  // The captured course keeps its life alive until the ad answers, so the pointer compared with
  // the shell's transfer cannot belong to a newer life at a reused address.
  const auto reward = [self = Ref(this), course](int result) {
    // The answer may come after the player has gone on, or was logged out.
    const bool stillAtTheResult =
        self && self->shell->transfer == course->Life() && self->shell->GamePanelObj->IsActive();
    if (result != AdWatched || !stillAtTheResult) return;
    DataController::Instance().UploadEvent_GameEnd(*course->Life());
    self->OnReplay(course->Record());
  };
  shell->adGate->LookAd(AdPosition::Replay, reward, false);
}

void LifeEnding::Share(ResultTalkItemUI& card) {
  card.GetNode().GetInParents<ScrollView>()->Reveal(card.GetNode());  // The picture is taken from the screen.
  card.RestForAPicture();  // Not as the pointer that has just pressed 分享 leaves it.
  DataController::Instance().ShareResult(*shell, "我的结局!", nullptr, &card.GetNode());
}

Job LifeEnding::Play(Course course) {
  AnnounceTalents(*course);
  // Set ahead of the loop, as is the talk of talents, so showing the result again does not end the
  // life twice.
  course->Life()->GameState = ITransfer::GameStateType::End;
  course->Life()->SetProperty(RunningData::GameStop, 1);

  for (bool firstTime = true;; firstTime = false) {
    co_await ShowResultCard(course);
    // Counted in the first round only; R brings back the card and the awards below, not this.
    if (firstTime) co_await CountEnding(shell, course->Ending());
    co_await ShowAwards(shell, course->Result());
    // Lets the R press that began this round pass. If the card is not running and there are no
    // awards, nothing else here waits, and the same press could be read again.
    co_await NextFrame();
    co_await UntilInput([] { return WasResultKeyPressed(); });
  }
}

void LifeEnding::AnnounceTalents(const LifeCourse& course) {
  const auto& colors = DataController::Instance().Config().NaturalGiftQualityColors;
  for (const int id : course.Result().naturalGiftIds) {
    const NaturalGiftStruct& talent = Talent(id).NaturalGiftStruct;
    // A quality without a colour of its own falls back to theme::Unlocked, so the tag has a value
    // either way.
    const Color* color = colors.Find(talent.Quality);
    const std::string name = Multilingualism::Instance().GetValue(talent.Name, true);
    talkPanel->Announce(
        fmt::format("解锁天赋<color=#{}>[{}]</color>", (color ? *color : theme::Unlocked).ToHex(), name));
  }
}

Job LifeEnding::ShowResultCard(Course course) {
  const Ref<ResultTalkItemUI> card = talkPanel->AddResultCard();
  // Shared with the card's callback, which may come after this coroutine has gone: the wait below
  // also ends when the card stops running.
  const auto showOver = std::make_shared<bool>(false);
  card->SetEnding(course->Ending());
  card->SetValue(course->Life(), [showOver] { *showOver = true; });
  talkPanel->SetTalkPanelDown(1);
  card->OnClickNewGame.Subscribe([self = Ref(this), course] { self->NewGame(*course); });
  card->OnClickReStartGame.Subscribe([self = Ref(this), course] { self->Replay(course); });
  card->OnClickShare.Subscribe([self = Ref(this), card] { self->Share(*card); });
  // Behind the set panel a card does not play its entrance.
  co_await Until([&] { return *showOver || !card->IsRunning(); });
}
