/*
 * Writes texts to a file in the test's data folder and reads them back as settings. The first test
 * launches the game with the result and follows the values into the controller, the interface, the
 * lookups and a request to a local server. The second feeds in texts that must be refused.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

#include "engine/disk/files.h"
#include "game/game.h"
#include "support/http_server.h"
#include "widgets/lookups/weather_handle.h"

namespace {

using namespace engine;
using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class SettingsTest : public GameTest {
 protected:
  Settings Read(const std::string& text) {
    const auto file = dataDir.Path() / "settings.json";
    EXPECT_TRUE(ReplaceFile(file, text));
    return Settings::Read(file);
  }
};

TEST_F(SettingsTest, TheFileGivesTheLookupsTheirAddressesAndKey) {
  HttpServer server;
  // Doubled braces are fmt's escape for single ones; the lone pair takes the server's address.
  settings = Read(fmt::format(R"({{"ClientId": "client", "StoreUrl": "store", "Lookups":
      {{"PublicIPApiList": ["first", "second"], "MapServiceUrl": "{}", "AK": "hush"}}}})",
                              server.Url()));
  Launch();
  EXPECT_EQ(Controller().Settings().ClientId, "client");
  EXPECT_EQ(UI().settings.StoreUrl, "store");
  EXPECT_THAT(Corvane::Baidu::LookupSettings::Instance().PublicIPApiList, ElementsAre("first", "second"));

  Corvane::Baidu::WeatherHandle::GetWeather(1, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
  EXPECT_EQ(server.Requests()[0].fields.at("ak"), "hush");
}

TEST_F(SettingsTest, AFileThatIsNoSettingsIsRefusedByNameAndNotQuoted) {
  EXPECT_NO_THROW(Read("{}"));
  // Broken in turn at the root, in the syntax and in the type of a value. The text may hold a key,
  // so the message must not repeat it.
  for (const char* text :
       {"", R"(["hush"])", R"({"ClientToken": "hush)", R"({"ClientToken": ["hush"]})", R"({"Lookups": "hush"})"}) {
    EXPECT_THAT([&] { Read(text); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), Not(HasSubstr("hush")))))
        << text;
  }
  EXPECT_THROW(Settings::Read(dataDir.Path() / "missing.json"), std::runtime_error);
}

}  // namespace
