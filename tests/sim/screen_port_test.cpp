#include "sim/screen_port.h"

#include <gmock/gmock.h>

#include "sim_support/fakes.h"

namespace {

// A server's words are cut to what a tip holds, before a character that would cross the end rather than inside it.
TEST(ScreenPortTest, CutsAServersWordsBetweenCharacters) {
  test::FakeScreens screens;
  const std::string words(198, 'a');
  screens.ShowServerTip(words + "\U0001F44D\U0001F3FD");
  screens.ShowServerTip(words + "\U0001F1E8\U0001F1F3");
  screens.ShowServerTip(words + "e\u0301e\u0301");
  EXPECT_THAT(screens.tips, testing::ElementsAre(words, words, words + "e\u0301"));
}

}  // namespace
