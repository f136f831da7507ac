/*
 * Plays the game through its start panel, set panel, dialogs, sound and debug console, and checks
 * what is on screen, in the save, in the log and at a local server. Settings, configuration and
 * server replies are put in place before the game starts, since the start reads them; after that a
 * test presses, steps and looks. Answers from servers, ads and the login arrive as the game is
 * stepped, so StepUntil waits for them. Restart and Relaunch start again over the same data
 * directory, which tells what was saved from what was only in memory.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/disk/files.h"
#include "engine/graphics/frame_damage.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/web/web_client.h"
#include "game/game.h"
#include "kit/dialogs/dialog_services.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/timeline_sound.h"
#include "levels/client/level_client.h"
#include "levels/filter/word_filter.h"
#include "platform/local/local_ads.h"
#include "screens/debug/debug_knock.h"
#include "screens/debug/debug_panel.h"
#include "screens/main/start_up.h"
#include "screens/main/top_panel.h"
#include "sim_support/sim.h"
#include "support/http_server.h"
#include "support/keyboard.h"

namespace {

using namespace engine;
using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
class MainScreenTest : public GameTest {
 protected:
  // The stand-in video of the replay ad, on screen over the set panel.
  void EnterAndWatchAReplayAd() {
    Enter();
    Step(10);
    // The true is mustLook: the ad comes without the box that offers to pay in diamonds instead.
    UI().LookAd(
        AdPosition::Replay, [](int) {}, true);
    // A failed ASSERT leaves only this helper, not the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(StepUntil([] { return Shows("模拟广告"); }));
  }
};

TEST(UIStateStack, PopsOnlyItsTopAndNeverItsLastState) {
  UIStateStack states;
  EXPECT_EQ(states.Top(), UIStateType::Start);
  states.Replace(UIStateType::Set);
  // GetAward goes on twice, yet one Pop of it further down brings EventList back: a state that is
  // pushed again while on top needs no second closing.
  for (const auto state : {UIStateType::EventList, UIStateType::GetAward, UIStateType::GetAward}) states.Push(state);
  // GetAward is on top, so this changes nothing. Had it taken EventList out of the middle, the
  // next Pop would uncover Set.
  states.Pop(UIStateType::EventList);
  states.Pop(UIStateType::GetAward);
  EXPECT_EQ(states.Top(), UIStateType::EventList);
  states.Pop(UIStateType::EventList);
  // Set is the last state left, so it stays and Top has something to answer.
  states.Pop(UIStateType::Set);
  EXPECT_EQ(states.Top(), UIStateType::Set);
}

// The title at rest changes only where a star twinkles, and a window that draws just there shows the same picture.
TEST_F(MainScreenTest, TheTitleAtRestIsRedrawnOnlyWhereAStarTwinkles) {
  Boot();
  Screen& screen = Screen::Instance();
  const Vec2 size = screen.Size();
  // An object of its own, so that the earlier frame can still be compared once the next one is
  // built.
  DrawList shown = screen.BuildFrame();
  int twinkles = 0;
  for (int frame = 0; frame < 8 * 60 && twinkles < 2; ++frame) {
    Step();
    const DrawList& next = screen.BuildFrame();
    const std::vector<Rect> damage = FrameDamage::Between(shown, next, size);
    if (!damage.empty()) {
      float damaged = 0;
      for (const Rect& area : damage) damaged += area.width * area.height;
      // Less than a fiftieth of the window: at 720 by 1280 that is 18432 of 921600. Areas that
      // overlap are counted twice, so the sum is never too small.
      EXPECT_LT(damaged, size.x * size.y / 50);
      // Only frames whose number divides by 5 are compared pixel by pixel. The counter counts
      // these comparisons, so frames 40 and 45 of one long twinkle would make two.
      if (frame % 5 == 0) {
        ++twinkles;
        Picture picture(static_cast<int>(size.x), static_cast<int>(size.y));
        Rasterize(shown, picture);
        // The old frame is drawn whole and the new one over it in the damaged areas alone. A
        // change that Between missed would leave old pixels standing and differ from the full
        // capture.
        Rasterize(next, picture, damage);
        EXPECT_TRUE(std::ranges::equal(picture.Pixels(), screen.Capture().Pixels())) << "frame " << frame;
      }
    }
    // Moves on after undamaged frames too, so the damage is between neighbouring frames.
    shown = next;
  }
  EXPECT_EQ(twinkles, 2);
}

// Steps the title for `seconds`, as the window does when `rests`: when nothing needs a frame for a while, that time
// goes by at once. Answers when each twinkle began, counted from the first, and counts the frames. It begins once the
// start's requests are answered and no star twinkles.
std::vector<double> TwinklesOnTheTitle(Shell& shell, float seconds, bool rests, int& frames) {
  EXPECT_TRUE(shell.StepUntil([] { return !WebClient::Instance().IsBusy(); }));  // One on its way needs every frame.
  std::uint64_t shown = Scene::Instance().Revision();
  for (bool changed = true; changed;) {
    shell.Step();
    changed = std::exchange(shown, Scene::Instance().Revision()) != shown;
  }
  const double end = Time::Elapsed() + seconds;
  std::vector<double> began;
  for (bool still = true; Time::Elapsed() < end; ++frames) {
    // As long as the window would rest, and not past the end.
    const double rest = std::min({Engine::Current().SecondsAtRest(), 1.0, end - Time::Elapsed()});
    // Rests one frame short, because the Step that follows takes the last one. A rest of two
    // frames or less is stepped through like any other time.
    if (rests && rest > 2 * FrameSeconds) Engine::Current().Rest(rest - FrameSeconds);
    shell.Step();
    const bool changed = std::exchange(shown, Scene::Instance().Revision()) != shown;
    if (changed && still) began.push_back(Time::Elapsed() - (began.empty() ? Time::Elapsed() : began.front()));
    still = !changed;
  }
  return began;
}

// Between twinkles the title needs no frames; resting through them changes nothing of what the player sees.
TEST_F(MainScreenTest, TheTitleRestsBetweenTwinklesAndTheyComeWhenTheyWouldHaveCome) {
  // Both from a second start, which finds the same files.
  Boot();
  Restart();
  Boot();
  int everyFrame = 0, resting = 0;
  const std::vector<double> steadily = TwinklesOnTheTitle(*this, 20, false, everyFrame);
  Restart();
  Boot();
  const std::vector<double> rested = TwinklesOnTheTitle(*this, 20, true, resting);

  // Four twinkles give three pauses to compare. The equal sizes are asserted before the loop,
  // which uses one index for both lists.
  ASSERT_GE(steadily.size(), 4U);
  ASSERT_EQ(rested.size(), steadily.size()) << testing::PrintToString(steadily) << testing::PrintToString(rested);
  // Frame by frame, each pause ends with the first frame after it, up to a frame late, and the next pause begins
  // from there; a rest ends on time. So the rested twinkles come no later, and earlier by a frame a pause at most,
  // give or take the frame by which the first may have come early.
  for (std::size_t i = 1; i < steadily.size(); ++i) {
    // For i = 3 the rested twinkle may come 1.01 frames later than the steady one, or 4 frames
    // earlier.
    EXPECT_LE(rested[i], steadily[i] + FrameSeconds * 1.01) << i;
    EXPECT_GE(rested[i], steadily[i] - FrameSeconds * static_cast<double>(i + 1)) << i;
  }
  EXPECT_LT(resting, everyFrame / 3) << "frames stepped while resting, and frame by frame";
}

TEST_F(MainScreenTest, ARefusedLoginCanBeTriedAgainAndASecondLoginLoadsNothingTwice) {
  Launch();
  // Set between Launch and Boot: the answer has to be in place before Boot plays the login. With
  // this code the login button is all that is left on the screen.
  Sdk().script.gateCode = 1030;
  Boot();
  EXPECT_THAT(Texts(), ElementsAre("登录"));

  Sdk().script.gateCode = 500;
  Press("登录");
  ASSERT_TRUE(StepUntil([] { return Shows("进屋拜年"); }));
  Snapshot("start");
  Press("进屋拜年");
  EXPECT_EQ(UI().UIState(), UIStateType::Set);

  Save().DiamondCount = 77;  // Unsaved, so loading the data again would lose it.
  // The gate speaks up again while the player is on the set panel, and the login button comes
  // back. The second login must leave the data in memory alone.
  Sdk().GetGate().OnResult(1050, "");
  ASSERT_TRUE(StepUntil([] { return Shows("登录"); }));
  Press("登录");
  ASSERT_TRUE(StepUntil([] { return Shows("进屋拜年"); }));
  EXPECT_EQ(Save().DiamondCount, 77);
}

TEST_F(MainScreenTest, AFailedLoadSaysWhyAndTheNextAttemptMendsIt) {
  Boot();
  const auto bundle = dataDir.Path() / "Android/other.bundle";
  // Spoilt between two starts, so that the second one finds it in the data directory.
  ASSERT_TRUE(ReplaceFile(bundle, "not a bundle"));
  Restart();
  Boot();
  Snapshot("start_failed");
  EXPECT_TRUE(Shows("资源加载失败"));

  Press("重试");
  EXPECT_TRUE(StepUntil([] { return Shows("进屋拜年"); }));
  EXPECT_FALSE(Shows("资源加载失败"));
}

TEST_F(MainScreenTest, AnUpdateThatSpoilsTheTablesDoesNotKeepThePlayerOut) {
  HttpServer server;
  const auto serve = [&](const std::string& name, const std::string& body) {
    server.Reply("/taptap/x9/1/Android/" + name, {.body = body, .headers = {{"Content-MD5", "1"}}});
  };
  serve("version.txt", "config.bundle 2");
  // The contents of other.bundle go out under the name of config.bundle. The download itself
  // succeeds, and the start fails afterwards on a table that is not in it.
  serve("config.bundle", ReadFile(options.assetsDir / "streaming/Android/other.bundle").value());
  settings.AssetServerUrl = server.Url();
  Boot();
  EXPECT_TRUE(Shows("缺少这张配置表"));
  EXPECT_EQ(TakeErrors().size(), 1U);

  Press("重试");
  EXPECT_TRUE(StepUntil([] { return Shows("进屋拜年"); }));

  // With the server's address gone, the relaunch has nowhere to fetch a better file from and must
  // still reach the set panel.
  settings.AssetServerUrl.clear();
  Relaunch();
  EXPECT_EQ(UI().UIState(), UIStateType::Set);
}

TEST_F(MainScreenTest, TheStartPanelShowsHowFarTheUpdateHasCome) {
  HttpServer server;
  const std::string bundle = ReadFile(options.assetsDir / "streaming/Android/other.bundle").value();
  server.Reply("/taptap/x9/1/Android/version.txt", {.body = "other.bundle 2", .headers = {{"Content-MD5", "1"}}});
  // At 40 << 10, which is 40960 bytes a second, the download lasts long enough to be caught half
  // way.
  server.Reply("/taptap/x9/1/Android/other.bundle",
               {.body = bundle, .headers = {{"Content-MD5", "2"}}, .bytesPerSecond = 40 << 10});
  settings.AssetServerUrl = server.Url();
  // Launch and not Boot, as the text has to be read while the update is still running.
  Launch();
  const Text& progress = *UI().startUp->ProgressText;
  // Waits for the count of none of one file, followed by a figure that begins with 4; 4 and 41
  // would both do.
  ASSERT_TRUE(StepUntil([&] { return progress.IsRunning() && progress.GetText().starts_with("更新资源（0/1）4"); }));
  Snapshot("start_updating");
  ASSERT_TRUE(StepUntil([] { return Shows("进屋拜年"); }));
  EXPECT_FALSE(progress.IsRunning());
  EXPECT_EQ(ReadFile(dataDir.Path() / "Android/other.bundle"), bundle);
}

TEST_F(MainScreenTest, AConfigurationErrorKeepsTheDoorShut) {
  UseConfig({{"InitNaturalGiftSlot", "many"}});
  Boot();
  // The message has to name the setting whose value is not a number, and the button that leads
  // into the game must stay away.
  EXPECT_TRUE(Shows("InitNaturalGiftSlot"));
  EXPECT_FALSE(Shows("进屋拜年"));
  EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(MainScreenTest, EscapeAsksFirstAndQuitsTheSecondTime) {
  Enter();
  PressKey(Key::Escape);
  StepSeconds(0.5F);
  Snapshot("exit");
  Press("再坐会儿");
  // The box was closed by the button, so this Escape asks afresh. Only the next one, pressed while
  // the box is open, quits.
  PressKey(Key::Escape);
  EXPECT_FALSE(Engine::Current().QuitRequested());
  PressKey(Key::Escape);
  EXPECT_TRUE(Engine::Current().QuitRequested());
}

TEST_F(MainScreenTest, TheExitBoxShowsOverAVideo) {
  ASSERT_NO_FATAL_FAILURE(EnterAndWatchAReplayAd());
  PressKey(Key::Escape);
  StepSeconds(0.5F);
  Press("再坐会儿");
}

// The stand-in video says what to wait for while it counts, and that the wait is over once it is.
TEST_F(MainScreenTest, TheVideoSaysWhenItsCountdownIsOver) {
  ASSERT_NO_FATAL_FAILURE(EnterAndWatchAReplayAd());
  EXPECT_TRUE(Shows("倒计时结束就能领奖"));
  EXPECT_FALSE(Shows("关闭并领奖"));
  // Four steps of a quarter second for each second of the video, and one more to get past its end.
  // A video of 5 seconds, say, gets 21 steps, or 5.25 seconds.
  Step(4 * platform::LocalAds::VideoSeconds + 1, 0.25F);
  Snapshot("video_over");
  EXPECT_TRUE(Shows("看完啦"));
  EXPECT_TRUE(Shows("倒计时结束了"));
  EXPECT_FALSE(Shows("倒计时结束就能领奖"));
  Press("关闭并领奖");
}

TEST_F(MainScreenTest, TheDiagnosticKeyLeaksNothingAndLeavesTypingAlone) {
  HttpServer server;
  server.Reply("/cgi-bin/token", {R"({"access_token":"hush-token"})"});
  settings.TokenApiUrl = server.Url();
  // The ampersand would end the field early if it were sent as it is; the server has to read the
  // secret back whole.
  settings.TokenAppSecret = "hush&secret";
  Enter();

  UI().ShowInputField(std::nullopt, "", std::nullopt, 10, nullptr);
  Step();
  // Pressed while the input dialog is open, so it belongs to typing and starts no check. That is
  // why the server counts one request after two presses.
  PressKey(Key::W);
  Press("取消");
  PressKey(Key::W);
  ASSERT_TRUE(StepUntil([&] { return Logged("令牌检查：成功"); }));
  ASSERT_EQ(server.Requests().size(), 1U);
  EXPECT_EQ(server.Requests()[0].fields.at("secret"), "hush&secret");

  // The game is running by now, so its own settings are changed rather than those it was started
  // with.
  UI().settings.TokenApiUrl = HttpServer::DeadUrl();
  PressKey(Key::W);
  ASSERT_TRUE(StepUntil([&] { return Logged("请求失败"); }));
  UI().settings.TokenApiUrl.clear();
  PressKey(Key::W);
  // Checked without stepping: with no address there is no request to wait for.
  EXPECT_TRUE(Logged("未设置 TokenApiUrl"));
  // The secret and the token both begin with this word, so one search covers the two of them,
  // after success, failure and missing address alike.
  EXPECT_FALSE(Logged("hush"));
}

TEST_F(MainScreenTest, TheInputDialogStarsOutSensitiveWords) {
  Enter();
  // A list of one word, so the outcome does not hang on the game's own list. Its two characters
  // become two stars.
  WordFilter::Instance().ShieldWorlds = {u"坏词"};
  std::string answer;
  UI().ShowInputField(std::nullopt, "", std::nullopt, 10, [&](bool, std::string text) { answer = text; });
  Step();
  Type("一个坏词");
  // The words are starred in the field itself, before the button is pressed, and the caller then
  // gets the same text.
  EXPECT_EQ(UI().dialogs->InputPanel->InputValueField->GetText(), "一个**");
  Press("确定");
  EXPECT_EQ(answer, "一个**");
}

using ShareButtonTest = SimTest;

// No button of the game's own scene goes by the state, so this one stands on a bare main screen.
TEST_F(ShareButtonTest, AButtonForSeveralStatesSharesTheAreaOfTheCurrentOne) {
  StartLoggedIn();
  Node& canvas = MakeCanvas();
  Node &small = canvas.AddChild("Small"), &large = canvas.AddChild("Large");
  small.SetSize({40, 40});
  large.SetSize({200, 200});
  Button& button = canvas.AddChild("Share").Add<Button>();
  auto& ui = canvas.Add<SimulatorUI>([&](SimulatorUI& made) {
    made.ButtonShareByUIStatesDatas = {
        {button, {{UIStateType::Set, small}, {UIStateType::Game, large}, {UIStateType::Game, small}}}};
  });
  // EventList has no entry, so the press there shares nothing. Game has two entries and the first
  // counts: one share in all, of a picture 200 wide and not 40.
  for (const auto state : {UIStateType::EventList, UIStateType::Game}) {
    ui.SetUIState(state);
    button.Press();
    Step(10);
  }
  EXPECT_EQ(Save().ShareCount, 1);
  EXPECT_EQ(Picture::Decode(ReadFile(dataDir.Path() / "shared/0001.png").value()).value().Width(), 200);
}

TEST_F(MainScreenTest, TheAwardBoxServesItsLatestCallerOnceAndKeepsTextsThatAreNotGiven) {
  Enter();
  std::string closed;
  UI().ShowGetAward(
      "恭喜获得", "小红花 X5", [&] { closed += "first"; }, false);
  // Takes over the box that is still open: the value is replaced, while the title it does not give
  // stays from the first call.
  UI().ShowGetAward(
      "", "钻石 X30", [&] { closed += "second"; }, true);
  StepSeconds(0.8F);
  Snapshot("award_box");
  EXPECT_TRUE(Shows("恭喜获得") && Shows("钻石 X30"));
  Press("好的");
  // The first caller's action is dropped, not queued. As the actions append, a second run would
  // read "secondsecond".
  EXPECT_EQ(closed, "second");
  EXPECT_EQ(UI().UIState(), UIStateType::Set);
}

TEST_F(MainScreenTest, TheAdGateGrantsForAWatchedAdOrForDiamondsOnly) {
  Enter();
  Step(10);
  // Adds up the codes, so the three grants to come make 3 and the skipped ad adds nothing.
  int granted = 0;
  const auto ask = [&](bool mustLook) {
    UI().LookAd(
        AdPosition::Replay, [&](int code) { granted += code; }, mustLook);
  };

  // One short of the 10 that passing an ad costs, so the video starts without an offer to pay.
  Save().DiamondCount = 9;
  ask(false);
  ASSERT_TRUE(StepUntil([] { return Shows("模拟广告"); }));
  StepSeconds(0.5F);
  Snapshot("video");
  Press("跳过");
  Step(3);
  EXPECT_EQ(granted, 0);
  EXPECT_TRUE(Shows(Controller().Config().PassLookAdShow));
  EXPECT_FALSE(UI().dialogs->Mask->IsRunning());

  Save().DiamondCount = 25;
  ask(false);
  StepSeconds(0.5F);
  Snapshot("ad_gate");
  Click(*UI().GetNode().FindChild("AdGate")->Get<MsgBoxUI>()->YesButton);
  // 15 diamonds are left, so the offer comes again, and this time the ad is chosen.
  ask(false);
  Press("看广告");
  WatchAd();
  // Goes straight to the ad although 15 diamonds would pay for passing it.
  ask(true);
  WatchAd();
  EXPECT_EQ(granted, 3);
  Relaunch();
  // Read after a relaunch, so from the save: 25 less the 10 paid once. The skipped ad and the one
  // paid for are not among the two watched.
  EXPECT_EQ(Save().DiamondCount, 15);
  EXPECT_EQ(Save().LookAdCount, 2);
}

// A reward that breaks off leaves no wait mask behind, and the player is told.
TEST_F(MainScreenTest, AnAdThatBreaksOffLiftsTheMaskAndSaysSo) {
  UseConfig({{"TapTap_AdKey", "null"}});  // Answers at once, as if the ad had been watched.
  Enter();
  UI().LookAd(
      AdPosition::Replay, [](int) { throw std::runtime_error("奖励发放出错"); }, true);
  // The player gets the general message; the text of the exception itself goes to the log.
  EXPECT_TRUE(Shows("暂时无法加载广告,请稍后再试!"));
  EXPECT_FALSE(UI().dialogs->Mask->IsRunning());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("奖励发放出错")));
}

TEST_F(MainScreenTest, TheSoundSwitchReachesMusicClicksAndLoops) {
  Enter();
  SoundManager& sound = *SoundManager::Instance();
  EXPECT_THAT(sound.BGSource->PlayingNames(), ElementsAre("Music/background"));
  EXPECT_THAT(sound.BGSource_OneShot->PlayingNames(), Contains("Music/click2"));
  const auto stop = sound.PlaySoundLoop("endSound");
  // A Ref tells whether its component still exists, which is how the end of the test sees that the
  // source is gone. The newest child is the loop just started.
  const Ref<AudioSource> loop = sound.GetNode().Children().back()->Get<AudioSource>();

  Click(*UI().topPanel->TopPanel_AudioButton);
  // Volumes are not negative, so a sum of 0 means that all three are silent.
  EXPECT_EQ(sound.BGSource->Volume() + sound.BGSource_OneShot->Volume() + loop->Volume(), 0);
  // While the sound is off no loop starts, and the caller gets an empty function instead of one to
  // stop it with.
  EXPECT_FALSE(sound.PlaySoundLoop("endSound"));
  const TopPanelUI& top = *UI().topPanel;
  EXPECT_EQ(top.TopPanel_AudioButton->GetNode().Child(0).Get<Image>()->GetSprite(), top.Audio_Off_Sprite);
  Click(*UI().topPanel->TopPanel_AudioButton);
  // Each source returns to its own level: the music to its set rate, the loop to full volume.
  EXPECT_EQ(sound.BGSource->Volume(), sound.BGSourseRate);
  EXPECT_EQ(loop->Volume(), 1);

  stop();
  // Stopping a second time must do no harm, though the source is already gone.
  stop();
  EXPECT_FALSE(loop);
  // A loop listens for changes of volume while it plays. A listener left behind would outlive its
  // source.
  EXPECT_EQ(sound.OnChangeSystemVolumn.ListenerCount(), 0U);
}

TEST_F(MainScreenTest, ATimelinePlaysASoundOnceOrLoopsItWhileItRuns) {
  Boot();
  const auto timeline = std::make_shared<Timeline>();
  auto& behaviour = timeline->AddTrack<PlaySoundTimeLineTrack>().AddClip(0, 1).playSoundimeLineBehaviour;
  behaviour.SoundName = "phone";
  behaviour.Loop = true;
  // Without Loop the sound is played once through the shared source and adds no listener, so the
  // count below is 1 with two clips running.
  timeline->AddTrack<PlaySoundTimeLineTrack>().AddClip(0, 1).playSoundimeLineBehaviour.SoundName = "gong";
  auto& director = Node::Create().Add<TimelineDirector>([&](TimelineDirector& made) { made.timeline = timeline; });
  // Counts the running loops by their listeners. The step comes first so that the director can act
  // on a Play or Pause.
  const auto loops = [&] {
    Step();
    return SoundManager::Instance()->OnChangeSystemVolumn.ListenerCount();
  };

  EXPECT_EQ(loops(), 1U);
  EXPECT_THAT(SoundManager::Instance()->BGSource_OneShot->PlayingNames(), ElementsAre("Sounds/gong"));
  director.Pause();
  EXPECT_EQ(loops(), 0U);
  director.Play();
  EXPECT_EQ(loops(), 1U);
  // Both clips end at 1 second, so after this one more the loop must have stopped by itself.
  StepSeconds(1);
  EXPECT_EQ(loops(), 0U);

  // A loop that cannot be stopped is forgotten all the same.
  PlaySoundimeLineBehaviour stubborn;
  // OnPause has to swallow the exception and still clear the action, or the next pause would call
  // it again.
  stubborn.CloseSoundAction = [] { throw std::runtime_error("stuck"); };
  EXPECT_NO_THROW(stubborn.OnPause());
  EXPECT_FALSE(stubborn.CloseSoundAction);
}

class DebugConsoleTest : public GameTest {
 protected:
  // Clicks two rounds of Presses with one pause between them. With 3 presses to a round there
  // would be 6 clicks and the pause after the third. The length of the pause decides: 2.2 seconds
  // opens the console, 1 second does not.
  void Knock(float pauseSeconds) {
    const Button& button = *UI().GetNode().Get<DebugKnock>()->DebugButton;
    for (int press = 1; press <= 2 * DebugKnock::Presses; ++press) {
      Click(button);
      if (press == DebugKnock::Presses) StepSeconds(pauseSeconds);
    }
    Step();
  }
  // Finds the panel while it is shut as well, so that IsRunning can be asked of it.
  static DebugPanelUI& Panel() { return *UI().GetNode().GetInChildren<DebugPanelUI>(); }
};

TEST_F(DebugConsoleTest, StaysShutWhenTheConfigurationSaysSo) {
  UseConfig({{"OpenDebug", "0"}});
  Boot();
  Knock(2.2F);
  EXPECT_FALSE(Panel().IsRunning());
}

TEST_F(DebugConsoleTest, OpensOnTheKnockAndListsTroubleUntilItIsClosed) {
  UseConfig({{"OpenDebug", "1"}});
  Boot();
  Knock(1);
  StepSeconds(4);
  EXPECT_FALSE(Panel().IsRunning());
  Knock(2.2F);
  ASSERT_TRUE(Panel().IsRunning());

  LogInfo("没事");
  LogWarning("茶凉了");
  LogError("杯子碎了");
  EXPECT_TRUE(Shows("Warning:<color=#FF8F37>茶凉了\r\n</color>") && Shows("Error:<color=#FF3654>杯子碎了"));
  EXPECT_FALSE(Shows("没事"));
  Drag(*Panel().DragPanels[0], {0, -200});
  // The drag may miss by up to 25, so anything from -225 to -175 passes.
  EXPECT_NEAR(Panel().GetNode().AnchoredPosition().y, -200, 25);
  Snapshot("debug");

  Save().GameCount = 3;
  Press("重置存档");
  EXPECT_EQ(Save().GameCount, 0);
  Press("清空日志");
  Click(*Panel().CloseButton);
  LogWarning("又凉了");
  EXPECT_EQ(Panel().Content->ChildCount(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("杯子碎了"));
}

TEST_F(DebugConsoleTest, SendsOnlyErrorsToTheLevelServer) {
  HttpServer server;
  server.Reply("/Login", {R"({"code":0,"archive":"t","selfevents":"","cancreate":"1"})"});
  settings.LevelServerUrl = server.Url();
  UseConfig({{"OpenDebug", "1"}});
  Boot();
  Knock(2.2F);
  ASSERT_TRUE(Panel().IsRunning());
  // Calls the button directly instead of clicking at its place.
  UI().startUp->StartPanel_EnterGameButton->Press();  // The console lies over the start panel.
  ASSERT_TRUE(StepUntil([] { return !LevelClient::Instance().ServerArchiveCache.empty(); }));

  LogWarning("茶凉了");
  try {
    throw std::runtime_error("壶漏了");
  } catch (...) {
    // Logged as an exception: listed on the console, but not sent to the server as the error after
    // it is.
    LogCurrentException();
  }
  LogError("杯子碎了");
  EXPECT_TRUE(Shows("Exception:<color=#1000FF>壶漏了"));
  // The reports are on their way until then, and counting earlier could miss one.
  ASSERT_TRUE(StepUntil([] { return !WebClient::Instance().IsBusy(); }));

  // The report carries the stack trace of its log entry, so the entry is looked up first to know
  // what to expect.
  const auto error = std::ranges::find(log, std::string("杯子碎了"), &LogMessage::text);
  ASSERT_NE(error, log.end());
  std::vector<std::string> reports;
  for (const HttpRequest& request : server.Requests()) {
    // The server also saw other requests, such as the login, and these are passed over.
    if (request.path == "/UploadError") reports.push_back(request.fields.at("errorMsg"));
  }
  EXPECT_THAT(reports, ElementsAre("杯子碎了-->" + error->stackTrace));
  EXPECT_THAT(TakeErrors(), ElementsAre("壶漏了", "杯子碎了"));
}

}  // namespace
