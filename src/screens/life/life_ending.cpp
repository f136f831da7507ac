#include "screens/life/life_ending.h"

#include <fmt/format.h>

#include "data/language/multilingualism.h"
#include "engine/input/input.h"
#include "screens/awards/result_card.h"
#include "screens/life/chat/talk_panel.h"
#include "screens/main/simulator_ui.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

// A pop-up counts as closed as soon as anything else is on top.
Wait UntilClosed(UIStateType popUp) {
  return Until([popUp] { return SimulatorUI::Instance().UIState() != popUp; });
}

bool WasResultKeyPressed() { return Input::Instance().WasPressed(Key::R) && !Input::Instance().TextEntry(); }

const NaturalGiftData& Talent(int id) { return DataController::Instance().Tables().NaturalGiftDataDic.at(id); }

Job CountEnding(const NarrationData* ending) {
  if (!ending) co_return;
  DataController& controller = DataController::Instance();
  const bool firstGet = controller.FileData().GetNarration(ending->NarrationStruct.ID);
  controller.Save();
  if (!ending->NarrationStruct.Special || !firstGet) co_return;
  SimulatorUI::Instance().ShowSpecialResultAward(*ending, false, {}, nullptr);
  co_await UntilClosed(UIStateType::SpecialResultAward);
}

Job ShowAwards(HalfResult result) {
  SimulatorUI& ui = SimulatorUI::Instance();
  for (const int id : result.naturalGiftIds) {
    if (!Talent(id).NaturalGiftStruct.Special) continue;
    ui.ShowSpecialnaturalGiftAward(Talent(id), false, {}, nullptr);
    co_await UntilClosed(UIStateType::SpecialNaturalGiftAward);
  }
  for (const EventData* event : result.eventAllAPasses) {
    ui.ShowAllEventPassAward(*event, false, {}, nullptr);
    co_await UntilClosed(UIStateType::AllEventPassAward);
  }
}

void NewGame(const LifeCourse& course) {
  SimulatorUI& ui = SimulatorUI::Instance();
  ui.GamePanelObj->SetActive(false);
  ui.SetPanelObj->SetActive(true);
  DataController::Instance().UploadEvent_GameEnd(*course.Life());
  // A level's fixed identity is not the player's choice, so it is not passed on.
  ui.InitGame(course.IsLevel() ? nullptr : course.Life().get());
}

void Replay(const LifeEnding::Course& course) {
  const auto reward = [course](int result) {
    SimulatorUI& ui = SimulatorUI::Instance();
    // The answer may come after the player has gone on, or was logged out.
    const bool stillAtTheResult = ui.transfer == course->Life() && ui.GamePanelObj->IsActive();
    if (result != AdWatched || !stillAtTheResult) return;
    DataController::Instance().UploadEvent_GameEnd(*course->Life());
    ui.StartFightRecordGame(course->Record());
  };
  SimulatorUI::Instance().LookAd(AdPosition::Replay, reward, false);
}

void Share(ResultTalkItemUI& card) {
  card.GetNode().GetInParents<ScrollView>()->Reveal(card.GetNode());  // The picture is taken from the screen.
  card.RestForAPicture();  // Not as the pointer that has just pressed 分享 leaves it.
  DataController::Instance().ShareResult(SimulatorUI::Instance(), "我的结局!", nullptr, &card.GetNode());
}

}  // namespace

Job LifeEnding::Play(Course course) {
  AnnounceTalents(*course);
  course->Life()->GameState = ITransfer::GameStateType::End;
  course->Life()->SetProperty(RunningData::GameStop, 1);

  for (bool firstTime = true;; firstTime = false) {
    co_await ShowResultCard(course);
    if (firstTime) co_await CountEnding(course->Ending());
    co_await ShowAwards(course->Result());
    co_await NextFrame();
    co_await Until([] { return WasResultKeyPressed(); });
  }
}

void LifeEnding::AnnounceTalents(const LifeCourse& course) {
  const auto& colors = DataController::Instance().Config().NaturalGiftQualityColors;
  for (const int id : course.Result().naturalGiftIds) {
    const NaturalGiftStruct& talent = Talent(id).NaturalGiftStruct;
    const Color* color = colors.Find(talent.Quality);
    const std::string name = Multilingualism::Instance().GetValue(talent.Name, true);
    talkPanel->Announce(
        fmt::format("解锁天赋<color=#{}>[{}]</color>", (color ? *color : theme::Unlocked).ToHex(), name));
  }
}

Job LifeEnding::ShowResultCard(Course course) {
  const Ref<ResultTalkItemUI> card = talkPanel->AddResultCard();
  const auto showOver = std::make_shared<bool>(false);
  card->SetEnding(course->Ending());
  card->SetValue(course->Life(), [showOver] { *showOver = true; });
  SimulatorUI::Instance().SetTalkPanelDown(1);
  card->OnClickNewGame.Subscribe([course] { NewGame(*course); });
  card->OnClickReStartGame.Subscribe([course] { Replay(course); });
  card->OnClickShare.Subscribe([card] { Share(*card); });
  // Behind the set panel a card does not play its entrance.
  co_await Until([&] { return *showOver || !card->IsRunning(); });
}
