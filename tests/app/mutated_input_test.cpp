/*
 * Feeds the game damaged saves, tables, data files, bundles, levels and marked-up text, and lets a
 * random player use what still works. Each test mutates a valid input with the seeded generator.
 * Saves, tables and files must be in place before the start or restart that reads them, while
 * levels and text are handed to a running game.
 */
#include <array>

#include "app/mutations.h"
#include "app/random_player.h"
#include "app/trials.h"
#include "engine/application/preferences.h"
#include "engine/assets/archive.h"
#include "engine/disk/files.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "framework/json/value.h"
#include "game/life.h"
#include "levels/model/custom_event_data.h"
#include "ui_anim/text/rich_text.h"
#include "ui_anim/text/type_writer_text.h"

namespace {

using namespace engine;
using namespace test;
using Corvane::Json::Value;
namespace fs = std::filesystem;

std::string WithoutComments(std::string text) {
  // The line break stays. On a last line without one, find gives npos and the erase runs to the
  // end of the text.
  for (std::size_t at = 0; (at = text.find("//", at)) != text.npos;) text.erase(at, text.find('\n', at) - at);
  return text;
}

class Mutated : public Trial {
 protected:
  ~Mutated() override { ForgiveErrors(); }

  // In order of name, so that a seed picks the same ones on every machine.
  static std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) files.insert(entry);
    }
    return {files.begin(), files.end()};
  }

  // Some of the panels and the beginning of a life. Spoilt rules may leave a life without an end.
  void PlayALittle() {
    player.Wander(15);
    ASSERT_TRUE(player.StartALife()) << player.Whereabouts();
    std::ignore = player.FinishTheLife(40);
  }

  RandomPlayer player{random};
};

TEST_P(Mutated, ASaveIsTakenAsItIsOrKeptAside) {
  const std::string save = Mutate::Json(VeteransSave, 3, random);
  BecomeAVeteran(save);
  Enter();
  ASSERT_NE(UI().UIState(), UIStateType::Start);
  // A save that could not be read must be kept under this key, equal to the mutated text to the
  // last byte. One that was read is simply played.
  if (Logged("存档无法读取")) {
    EXPECT_EQ(Preferences::Instance().GetString("FileData.unreadable-1"), save);
  }
  PlayALittle();
}

TEST_P(Mutated, TablesArePlayedOrRefusedWithAReason) {
  const int rarity = OnceIn(2, random) ? 8 : 40;
  std::vector<std::pair<std::string, std::string>> tables;
  for (const fs::path& file : FilesIn(SourceDir() / "content/bundles/config")) {
    if (OnceIn(3, random)) tables.emplace_back(file.stem(), Mutate::Json(ReadFile(file).value(), rarity, random));
  }
  UseTables(tables);
  BecomeAVeteran();
  // Refusal is a good end too, but then the screen must speak of the configuration.
  if (TryToEnter()) return PlayALittle();
  EXPECT_TRUE(Shows("配置"));
}

// Tables that still read get much further than those above.
TEST_P(Mutated, ExtremeNumbersInTheTablesOverflowNothing) {
  constexpr int BytesPerChange = 400;
  std::vector<std::pair<std::string, std::string>> tables;
  for (const fs::path& file : FilesIn(SourceDir() / "content/bundles/config")) {
    const std::string text = ReadFile(file).value();
    // A table of 4,000 bytes gets at most 12 changes; the 2 lets even the smallest one be changed.
    const int changes = random.Int(0, 2 + static_cast<int>(text.size()) / BytesPerChange);
    tables.emplace_back(file.stem(), Mutate::Numbers(text, changes, random));
  }
  UseTables(tables);
  BecomeAVeteran();
  // Unlike in the test above, a refusal ends this one without a look at the reason shown.
  if (!TryToEnter()) return;
  player.Wander(40);
  PlayALittle();
}

// Bundles, version lists, preferences, the platform's files and the stand-in server's store.
TEST_P(Mutated, FilesOfTheDataFolderDoNotKeepThePlayerOut) {
  BecomeAVeteran();
  // The first start fills the folder with files to damage; the Restart after the loop makes the
  // game read them.
  Enter();
  Restart();
  for (const fs::path& file : FilesIn(dataDir.Path())) {
    if (OnceIn(3, random)) {
      ASSERT_TRUE(ReplaceFile(file, Mutate::Bytes(ReadFile(file).value(), random)));
    }
  }
  Restart();
  ASSERT_TRUE(TryToEnter()) << player.Whereabouts();
  PlayALittle();
}

// Packed anew, so that no checksum stands between the damage and the decoders.
TEST_P(Mutated, AssetsInsideSoundBundlesAreShownOrLeftOut) {
  // The bundles are changed in the data folder, so the game must have put them there first.
  Boot();
  for (const char* name : {"enemyanim", "enemylh", "enemytemplate", "other", "shieldworld"}) {
    const fs::path file = dataDir.Path() / "Android" / (std::string(name) + ".bundle");
    const Archive archive = Archive::FromBytes(ReadFile(file).value());
    std::vector<ArchiveEntry> entries;
    for (const AssetKind kind : {AssetKind::Text, AssetKind::Picture, AssetKind::Sound, AssetKind::Template}) {
      for (const std::string& asset : archive.Names(kind)) {
        // The reference into entries holds only until the next emplace_back, which may move them
        // all.
        PackedAsset& packed = entries.emplace_back(asset, kind, *archive.Read(asset, kind)).packed;
        constexpr std::size_t HeaderBytes = 48;
        // Templates are always mutated. Of the other assets about 4 in 16 get damaged bytes, 3 in
        // 16 odd numbers for scale and border, and 9 in 16 stay whole.
        if (kind == AssetKind::Template) {
          packed.bytes = Mutate::Json(WithoutComments(packed.bytes), 60, random);
        } else if (OnceIn(4, random)) {
          // Half of the time only the first 48 bytes are mutated, so that the damage falls at the
          // start even of a large asset. One shorter than that is taken whole.
          const std::size_t spoilt = OnceIn(2, random) ? HeaderBytes : packed.bytes.size();
          packed.bytes.replace(0, spoilt, Mutate::Bytes(packed.bytes.substr(0, spoilt), random));
        } else if (OnceIn(4, random)) {
          packed.pixelsPerUnit = OneOf(std::array{0.0F, -1.0F, 1e-30F, 1e30F}, random);
          packed.border = {random.Float(-1e4F, 1e4F), 0, random.Float(0, 1e4F), 5};
        }
      }
    }
    ASSERT_TRUE(ReplaceFile(file, Archive::Pack(entries)));
  }
  Restart();
  BecomeAVeteran();
  Enter();
  PlayALittle();
  Screen::Instance().Capture();
}

TEST_P(Mutated, ALevelIsPlayedToItsEndOrRefused) {
  const Value examples = Value::Parse(ReadFile(SourceDir() / "content/server/example_levels.json").value());
  BecomeAVeteran();
  Enter();
  // One game plays all the examples, so whatever a spoilt level leaves behind meets the next.
  // Refused or not, a life must then start and reach its end.
  for (const Value& example : examples.AsArray()) {
    ASSERT_TRUE(player.ReturnToTheSetPanel()) << player.Whereabouts();
    UI().InitGame_CustomFight({.ID = 1,
                               .EventName = Mutate::Text(example.At("Name").AsString(), random),
                               .EventJson = Mutate::Json(example.At("Level").ToText(), 3, random)});
    ASSERT_TRUE(player.StartALife()) << player.Whereabouts();
    ASSERT_TRUE(player.FinishTheLife()) << player.Whereabouts();
  }
}

TEST_P(Mutated, MarkUpIsDrawnByEveryKindOfText) {
  Node& canvas = MakeCanvas();
  const auto place = [&]() -> Node& {
    Node& node = canvas.AddChild();
    node.SetSize({random.Float(0, 700), 400});
    return node;
  };
  auto& plain = place().Add<Text>();
  auto& rich = place().Add<Corvane::UIOverride::Text::RichText>();
  auto& typed = place().Add<TypeWriterText>();
  for (int round = 0; round < 20; ++round) {
    std::string text =
        "<color=#b3261e>大姑<b>说</b></color>：<a href=tea>“喝茶，<size=40>tea</size>”</a><image=t.1 width=32/>。";
    // Each pass works on the result of the one before, so damage adds up; the next round begins
    // with the whole sample again.
    for (int passes = random.Int(1, 5); passes > 0; --passes) text = Mutate::Text(text, random);
    if (OnceIn(5, random)) text = Mutate::Bytes(text, random);
    plain.SetText(text);
    rich.SetText(text);
    typed.SetText(text, 40, true);
    Step(3, 0.3F);
    ClickAt(CenterOf(rich.GetNode()));
    // The result is dropped: asking for it makes each graphic give a mesh for the damaged text.
    for (Graphic* graphic : canvas.GetAllInChildren<Graphic>()) graphic->CurrentMesh();
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, Mutated, Seeds(2, 100));

}  // namespace
