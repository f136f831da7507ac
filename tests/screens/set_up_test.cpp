#include <gmock/gmock.h>

#include "game/game.h"
#include "levels/model/custom_event_data.h"
#include "screens/setup/character_picker.h"
#include "screens/setup/set_panel.h"
#include "screens/setup/talent_picker.h"

using SetUpTest = test::GameTest;
TEST_F(SetUpTest, First) {
  Enter();
  Step(5);
  test::Snapshot("set_first");
  Save().GameCount = 5;
  Save().SteamTipped = true;
  UI().InitGame(nullptr);
  Step(5);
  test::Click(*UI().setPanel->SetPanel_RandomButton);
  test::Snapshot("set_later");
  Press("多带一个");
  WatchAd();
  test::Snapshot("set_eight");
  Press("奖励");
  test::Snapshot("awards");
}
