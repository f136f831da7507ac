#include "engine/ui/controls/input_field.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/utf.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/window/desktop_input.h"
#include "support/keyboard.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"

namespace engine {
namespace {

using namespace test;
using testing::ElementsAre;

constexpr float Size = 30;

// Events that SDL queues within one frame, as the window translates them.
SDL_Event KeyDown(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = code, .mod = modifiers}};
  return event;
}

SDL_Event Committed(const char* text) {
  SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
  SDL_strlcpy(event.text.text, text, sizeof event.text.text);
  return event;
}

SDL_Event CompositionEnds() { return {.edit = {.type = SDL_TEXTEDITING}}; }

void InOneFrame(const std::vector<SDL_Event>& events) {
  for (const SDL_Event& event : events) {
    if (auto input = TranslateEvent(event, Screen::Instance().Size(), 1)) Input::Instance().Push(std::move(*input));
  }
  Engine::Current().Step(FrameSeconds);
}

// The field is five Chinese characters wide, with a little to spare.
class InputFieldTest : public EngineTest {
 protected:
  InputFieldTest() {
    field.OnChanged.Subscribe([this](const std::string& text) { heard.push_back(text); });
    field.OnEndEdit.Subscribe([this](const std::string& text) { heard.push_back("end " + text); });
    field.OnSubmit.Subscribe([this] { heard.push_back("submit"); });
  }

  // While `heard` is still there to hear of it.
  ~InputFieldTest() override { field.DropFocus(); }

  InputField& AddField(float y) {
    Node& node = canvas.AddChild();
    node.SetSize({5 * Size + 25, 100});
    node.SetAnchoredPosition({0, y});
    node.Add<Image>().SetColor(Color::Rgb(0xFBF1DC));
    InputField& added = node.Add<InputField>();
    added.SetPadding(10);
    added.Label().SetStyle(&TextStyle::size, Size);
    added.Placeholder().SetText("请输入...");
    return added;
  }

  Vec2 AfterCharacters(float count) const {
    const Rect area = Screen::AreaOf(field.GetNode());
    return {area.x + 10 + count * Size, area.Center().y};
  }

  // The place before the label's unit at `index`, as high as its line, on screen.
  Rect PlaceOnScreen(std::size_t index) const {
    const Node& label = field.Label().GetNode();
    return TransformedBounds(Canvas::CameraOf(label)->WorldToScreenMatrix() * label.WorldMatrix(),
                             field.Label().Layout().CaretAt(index));
  }

  // What the field lets be seen of its text.
  Rect WindowOnScreen() const { return Screen::AreaOf(*field.GetNode().FindChild("Window")); }

  // Where the blinking caret is drawn: what changes on screen between its lit and its dark half.
  std::optional<float> DrawnCaretX() {
    const Picture lit = Screen::Instance().Capture();
    StepSeconds(0.6F);
    const Picture dark = Screen::Instance().Capture();
    std::optional<float> left, right;
    for (int y = 0; y < lit.Height(); ++y) {
      for (int x = 0; x < lit.Width(); ++x) {
        if (lit.At(x, y) == dark.At(x, y)) continue;
        left = std::min(left.value_or(x), static_cast<float>(x));
        right = std::max(right.value_or(x), static_cast<float>(x + 1));
      }
    }
    if (!left) return std::nullopt;
    return (*left + *right) / 2;
  }

  Node& canvas = MakeCanvas();
  InputField& field = AddField(0);
  std::vector<std::string> heard;
};

TEST_F(InputFieldTest, TakesKeysOnlyWhileItIsEditedAndReportsTheEnd) {
  Type("x");
  EXPECT_TRUE(field.Placeholder().IsEnabled());
  Click(field);
  Type("茶");
  EXPECT_FALSE(field.Placeholder().IsEnabled());
  PressKey(Key::Escape);
  EXPECT_FALSE(Input::Instance().WasPressed(Key::Escape));
  EXPECT_FALSE(Input::Instance().TextEntry());
  Type("x");
  TypeInto(field, "几");
  PressKey(Key::Enter);
  Click(field);
  ClickAt({1, 1});
  field.Focus();
  field.GetNode().SetActive(false);
  field.SetText("a");
  field.SetText("a");
  field.SetTextWithoutNotice("b");
  EXPECT_THAT(heard, ElementsAre("茶", "end 茶", "几", "end 几", "submit", "end 几", "end 几", "a"));
}

TEST_F(InputFieldTest, LetsInOnlyWhatItsRulesAllow) {
  field.SetCharacterLimit(4);
  TypeInto(field, "一\r\n二三𠮷四");
  EXPECT_EQ(field.GetText(), "一二三");
  field.SetText("𠮷𠮷𠮷");
  PressKey(Key::Backspace);
  EXPECT_EQ(field.GetText(), "𠮷");

  field.SetIntegerOnly(true);
  TypeInto(field, "-1a-.2");
  PressKey(Key::Home);
  Type("3");
  PressWithControl(Key::A);
  Type("x");
  EXPECT_EQ(field.GetText(), "-12");
}

TEST_F(InputFieldTest, SelectsWithMouseAndKeysForTheClipboard) {
  field.SetText("一二三四五");
  DragBetween(AfterCharacters(3.1F), AfterCharacters(0.8F));
  PressWithControl(Key::X);
  EXPECT_EQ(Input::Instance().Clipboard(), "二三");
  PressKey(Key::End);
  PressWithShift(Key::Left);
  PressWithControl(Key::V);
  ClickAt(AfterCharacters(1));
  PressKey(Key::Delete);
  EXPECT_EQ(field.GetText(), "一二三");
}

TEST_F(InputFieldTest, KeepsTheCaretWhenAListenerCorrectsTheText) {
  field.SetText("ad");
  field.OnChanged.Subscribe([this](std::string text) {
    std::ranges::replace(text, 'b', '*');
    field.SetTextWithoutNotice(text);
  });
  field.Focus();
  PressKey(Key::Left);
  Type("b");
  Type("c");
  EXPECT_EQ(field.Label().GetText(), "a*cd");
}

TEST_F(InputFieldTest, ShowsACompositionAtTheCaretWithoutTakingIt) {
  field.SetText("一二");
  ClickAt(AfterCharacters(1));
  EXPECT_NEAR(Input::Instance().TextEntry().value().x, AfterCharacters(1).x, 1);
  heard.clear();
  Compose("cha");
  PressKey(Key::Enter);
  EXPECT_EQ(field.Label().GetText(), "一cha二");
  EXPECT_GT(Input::Instance().TextEntry().value().Max().x, AfterCharacters(2).x);
  AddField(150).Placeholder().SetStyle(&TextStyle::size, Size);
  Snapshot("field_composition");
  Type("茶");
  EXPECT_THAT(heard, ElementsAre("一茶二"));
  EXPECT_EQ(field.Label().GetText(), "一茶二");
}

// The input method may move its cursor anywhere in what it composes; the caret is drawn there, and the field scrolls
// so that all of the composition can be seen, however full it is and however it breaks its lines.
TEST_F(InputFieldTest, KeepsTheWholeCompositionAndTheInputMethodsCursorInView) {
  constexpr std::string_view Composition = "chaji";
  for (const auto lines : {InputField::Lines::Single, InputField::Lines::Wrapped, InputField::Lines::Multiple}) {
    for (const int cursor : {0, 2, 5}) {
      SCOPED_TRACE(fmt::format("lines {} cursor {}", static_cast<int>(lines), cursor));
      field.SetLines(lines);
      TypeInto(field, "一二三四五六七八九十一二三");
      PressKey(Key::Left);
      Compose(std::string(Composition), cursor);
      const std::size_t start = 12;
      const Rect window = WindowOnScreen();
      std::vector<Rect> composed;
      for (const Character& character : field.Label().Layout().Characters()) {
        if (character.index < start || character.index >= start + Composition.size()) continue;
        Rect& place = composed.emplace_back(PlaceOnScreen(character.index));
        place.width = character.Advance();
        EXPECT_GE(place.x, window.x - 1) << character.index;
        EXPECT_LE(place.Max().x, window.Max().x + 1) << character.index;
        EXPECT_GE(place.y, window.y - 1) << character.index;
        EXPECT_LE(place.Max().y, window.Max().y + 1) << character.index;
      }
      Snapshot(fmt::format("field_composition_{}_{}", static_cast<int>(lines), cursor));
      const std::optional<float> caret = DrawnCaretX();
      ASSERT_TRUE(caret);
      ASSERT_EQ(composed.size(), Composition.size());
      EXPECT_NEAR(*caret, cursor == 0 ? composed.front().x : composed[cursor - 1].Max().x, 2);
      Type("茶几");
    }
  }
}

// What the field showed stays in it when the player clicks elsewhere in the middle of a word, as much of it as the
// limit lets in, and the field tells of it as of anything typed.
TEST_F(InputFieldTest, KeepsWhatItShowsWhenTheKeyboardGoesElsewhere) {
  InputField& other = AddField(150);
  field.SetCharacterLimit(4);
  Click(field);
  Type("一二");
  Compose("茶几对面");
  Click(other);
  EXPECT_EQ(field.GetText(), "一二茶几");
  EXPECT_EQ(field.Label().GetText(), "一二茶几");
  EXPECT_TRUE(other.HasFocus());
  EXPECT_EQ(other.GetText(), "");

  // A pair of surrogates goes in whole or not at all.
  TypeInto(field, "一二三");
  Compose("𠮷");
  ClickAt({1, 1});
  EXPECT_EQ(field.GetText(), "一二三");
  EXPECT_THAT(heard, ElementsAre("一二", "一二茶几", "end 一二茶几", "一二三", "end 一二三"));
}

// The input method opens its candidates below the area that it is given: that is the whole lines of the composition,
// underline and all, in pixels of a screen twice the size of the canvas.
TEST_F(InputFieldTest, HandsTheInputMethodTheLinesOfTheComposition) {
  Screen::Instance().Resize(1440, 2560);
  field.SetLines(InputField::Lines::Wrapped);
  for (const auto& [typed, lines] : {std::pair("一", 1), {"一二三四", 2}}) {
    SCOPED_TRACE(typed);
    TypeInto(field, typed);
    Compose("茶几");
    const std::size_t start = Utf16Length(typed);
    const Rect first = PlaceOnScreen(start), last = PlaceOnScreen(start + 2);
    const Rect entry = Input::Instance().TextEntry().value();
    EXPECT_NEAR(entry.Max().y, first.Max().y, 1);
    EXPECT_NEAR(entry.y, last.y, 1);
    EXPECT_NEAR(entry.height, 2 * Size * TextStyle::LineHeight * static_cast<float>(lines), 1);
    EXPECT_LE(entry.x, first.x + 1);
    EXPECT_GE(entry.Max().x, last.x);
    EXPECT_TRUE(WindowOnScreen().Contains(entry.Center()));
    Type("茶几");
  }
}

// Characters as a player sees them, each made of several code points, and a Chinese one for comparison.
struct Sequence {
  const char* name;
  std::string text;
};
const Sequence Sequences[] = {
    {"family", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"},
    {"keycap", "1\uFE0F\u20E3"},
    {"flag", "\U0001F1E8\U0001F1F3"},
    {"skin tone", "\U0001F44D\U0001F3FD"},
    {"accent", "e\u0301"},
    {"emoji style", "\u2764\uFE0F"},
    {"jamo", "\u1100\u1161\u11A8"},
    {"tag flag", "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
    {"Chinese", "茶"},
};

// With "a", the character and "b" in the field, every key that moves, selects or deletes takes the character whole, as
// GTK 3's entry does on the same desktop. There Backspace removes only the last jamo of a syllable and the last tag of
// a tag flag, which leaves a flag that no font can draw; the field takes those whole too.
TEST_F(InputFieldTest, MovesSelectsAndDeletesByTheCharacterThatAPlayerSees) {
  field.Focus();
  for (const auto& [name, x] : Sequences) {
    SCOPED_TRACE(name);
    const std::string text = "a" + x + "b";
    std::vector<std::string> results;
    const auto act = [&](std::initializer_list<KeyInput> keys) {
      field.SetText(text);
      for (const KeyInput& key : keys) Deliver(key);
      Type("|");
      results.push_back(field.GetText());
    };
    act({{Key::End}, {Key::Left}, {Key::Left}});
    act({{Key::End}, {Key::Left}, {Key::Backspace}});
    act({{Key::Home}, {Key::Right}, {Key::Delete}});
    act({{Key::End}, {Key::Left}, {.key = Key::Left, .shift = true}});
    act({{Key::Home}, {Key::Right}, {.key = Key::Right, .shift = true}});
    act({{Key::Home}, {Key::Right}, {Key::Right}});
    EXPECT_THAT(results, ElementsAre("a|" + x + "b", "a|b", "a|b", "a|b", "a|b", "a" + x + "|b"));

    // A paste goes in whole, and the caret after it.
    field.SetText("ab");
    PressKey(Key::Home);
    PressKey(Key::Right);
    Input::Instance().SetClipboard(x);
    PressWithControl(Key::V);
    PressKey(Key::Backspace);
    PressWithControl(Key::V);
    Type("|");
    EXPECT_EQ(field.GetText(), "a" + x + "|b");
  }
  field.SetText("a\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466e\u0301b");
  PressKey(Key::Home);
  PressKey(Key::Right);
  PressWithShift(Key::Right);
  Snapshot("field_family_selected");
}

// However the pointer meets a character, the caret goes before or after it.
TEST_F(InputFieldTest, PutsTheCaretBetweenCharactersWhereverItIsClicked) {
  for (const auto& [name, x] : Sequences) {
    SCOPED_TRACE(name);
    const std::string text = "a" + x + x + "b";
    TypeInto(field, text);
    const Rect area = Screen::AreaOf(field.GetNode());
    for (float pointer = area.x; pointer < area.Max().x; pointer += 3) {
      ClickAt({pointer, area.Center().y});
      Type("|");
      const std::string typed = field.GetText();
      EXPECT_THAT(typed, testing::AnyOf("|" + text, "a|" + x + x + "b", "a" + x + "|" + x + "b", "a" + x + x + "|b",
                                        text + "|"))
          << pointer;
      field.SetText(text);
    }
  }
}

// A limit keeps out all of a character that would cross it, whichever way it comes: typed, committed by the input
// method, pasted, set by the game, or left by a composition when the player clicks elsewhere. At 20 units the editor's
// name field so takes 19 units and a thumb with a skin tone as the 19 units alone. GTK 3's entry counts its limit in
// code points and cuts within a character; the field does not.
TEST_F(InputFieldTest, KeepsOutAllOfACharacterThatCrossesTheLimit) {
  InputField& other = AddField(150);
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> ways = {
      {"commit", [&](const std::string& x) { Type("a" + x); }},
      {"commit at a full field", [&](const std::string& x) { Type("a"), Compose("ce"), Type(x); }},
      {"paste",
       [&](const std::string& x) {
         Input::Instance().SetClipboard("a" + x);
         PressWithControl(Key::V);
       }},
      {"set", [&](const std::string& x) { field.SetText("a" + x); }},
      {"composition left behind", [&](const std::string& x) { Type("a"), Compose(x), Click(other); }},
  };
  for (const auto& [name, x] : Sequences) {
    const std::size_t units = Utf16Length(x);
    for (const auto& [way, put] : ways) {
      for (std::size_t limit = 1; limit <= units + 1; ++limit) {
        SCOPED_TRACE(fmt::format("{} {} limit {}", name, way, limit));
        field.SetCharacterLimit(0);
        TypeInto(field, "");
        field.SetCharacterLimit(static_cast<int>(limit));
        put(x);
        EXPECT_EQ(field.GetText(), limit > units ? "a" + x : "a");
      }
    }
  }

  field.SetCharacterLimit(20);
  TypeInto(field, std::string(18, 'a') + "\U0001F44D\U0001F3FD");
  EXPECT_EQ(field.GetText(), std::string(18, 'a'));
  // A mark that would join the last letter of a full field is refused with its letter; what was there stays.
  TypeInto(field, std::string(20, 'e'));
  Type("\u0301");
  EXPECT_EQ(field.GetText(), std::string(20, 'e'));
  PressKey(Key::Backspace);
  Type("\u0301");
  EXPECT_EQ(field.GetText(), std::string(19, 'e') + "\u0301");
}

// The input method takes the keys that it has a use for while it composes (with fcitx5 pinyin: the arrows, Home, End,
// Backspace, Delete, Ctrl+X and Ctrl+C act on the pinyin) and passes on the others: Ctrl+A, Ctrl+V, Shift with Left,
// Right or Home, Ctrl with Home or End. Those act as in GTK 3's entry beside the game: the composition, shown with the
// space between syllables that the player never typed, is dropped, and the key acts on the text as it was. Enter and
// Escape are the input method's: it commits the letters as they were typed, or drops them.
TEST_F(InputFieldTest, DropsTheCompositionBeforeAKeyThatTheInputMethodPassesOn) {
  struct Case {
    std::vector<SDL_Event> events;
    std::string text;  // With the caret at "|", or the selection between "[" and "]".
  };
  const std::vector<Case> cases = {
      {{KeyDown(SDLK_a, KMOD_LCTRL)}, "[前后]"},
      {{KeyDown(SDLK_LEFT, KMOD_LSHIFT)}, "[前]后"},
      {{KeyDown(SDLK_RIGHT, KMOD_LSHIFT)}, "前[后]"},
      {{KeyDown(SDLK_v, KMOD_LCTRL)}, "前剪贴|后"},
      {{KeyDown(SDLK_HOME, KMOD_LCTRL)}, "|前后"},
      {{KeyDown(SDLK_END, KMOD_LCTRL | KMOD_LSHIFT)}, "前[后]"},
      {{KeyDown(SDLK_HOME, KMOD_LSHIFT)}, "[前]后"},
      {{KeyDown(SDLK_END, KMOD_LCTRL)}, "前后|"},
      {{KeyDown(SDLK_ESCAPE), CompositionEnds()}, "前|后"},
      {{KeyDown(SDLK_RETURN), Committed("ceshi"), CompositionEnds()}, "前ceshi|后"},
  };
  for (const auto& [events, expected] : cases) {
    Input::Instance().SetClipboard("剪贴");
    TypeInto(field, "前后");
    PressKey(Key::Left);
    Compose("ce shi");
    heard.clear();
    InOneFrame(events);
    Step();
    EXPECT_TRUE(field.HasFocus());
    EXPECT_EQ(field.Label().GetText(), field.GetText());
    // What the key left, marked: a caret shows as "|" typed there, a selection as the brackets typed around it.
    const std::string before = field.GetText();
    if (expected.find('[') == std::string::npos) {
      Type("|");
    } else {
      PressWithControl(Key::C);
      Type("[" + Input::Instance().Clipboard() + "]");
    }
    EXPECT_EQ(field.GetText(), expected) << expected;
    EXPECT_EQ(std::ranges::count(heard, before), before == "前后" ? 0 : 1) << expected;
  }
}

// SDL queues what the input method commits after the keys of the same frame, also those pressed after the commit:
// typing "ceshi", then space and Backspace at once, leaves the first of the two characters.
TEST_F(InputFieldTest, KeepsTheOrderOfTheKeysAndTheTextsOfOneFrame) {
  const std::vector<std::pair<std::vector<SDL_Event>, std::string>> cases = {
      {{KeyDown(SDLK_BACKSPACE), Committed("测试"), CompositionEnds()}, "一测"},
      {{KeyDown(SDLK_BACKSPACE), CompositionEnds(), Committed("测试")}, "一测"},
      {{CompositionEnds(), Committed("测试"), KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_HOME), Committed("二")}, "二一测"},
      {{KeyDown(SDLK_HOME, KMOD_LSHIFT), KeyDown(SDLK_v, KMOD_LCTRL)}, "对面"},
  };
  Input::Instance().SetClipboard("对面");
  for (const auto& [events, left] : cases) {
    TypeInto(field, "一");
    Compose("ce shi");
    InOneFrame(events);
    Type("");
    EXPECT_EQ(field.GetText(), left);
  }
}

// Wherever the field was scrolled, the input method opens its candidates in the game's window.
TEST_F(InputFieldTest, KeepsTheInputMethodsAreaInTheWindowWhenTheFieldLeavesIt) {
  const Rect screen = Rect::FromCorners({}, Screen::Instance().Size());
  for (const Vec2 away : {Vec2(0, 3000), Vec2(0, -3000), Vec2(-3000, 0), Vec2(3000, 100)}) {
    SCOPED_TRACE(fmt::format("{} {}", away.x, away.y));
    TypeInto(field, "一二");
    Compose("茶几");
    field.GetNode().SetAnchoredPosition(away);
    Step();
    const Rect entry = Input::Instance().TextEntry().value();
    EXPECT_GT(entry.height, Size);
    EXPECT_EQ(entry.Intersection(screen), entry);
    field.GetNode().SetAnchoredPosition({});
    Type("茶几");
  }
}

TEST_F(InputFieldTest, ScrollsToKeepTheCaretInView) {
  for (const auto lines : {InputField::Lines::Single, InputField::Lines::Wrapped}) {
    field.SetLines(lines);
    TypeInto(field, "<b>一二三四五六七八九十</b>一二三四五六七八九十");
    for (const Key key : {Key::End, Key::Home}) {
      PressWithControl(key);
      EXPECT_TRUE(Screen::AreaOf(field.GetNode()).Contains(Input::Instance().TextEntry().value().Center()));
    }
    EXPECT_EQ(field.Label().Layout().Characters().size(), 27U);
  }
}

TEST_F(InputFieldTest, ShowsTheStartOfATextThatWasSetBeforeItHadASize) {
  field.SetLines(InputField::Lines::Wrapped);
  field.GetNode().SetSize({});
  field.SetText("一二三");
  field.GetNode().SetSize({200, 100});
  Step();
  EXPECT_EQ(field.Label().GetNode().WorldPosition(), field.GetNode().WorldPosition());
}

TEST_F(InputFieldTest, MovesThroughSeveralLines) {
  field.SetLines(InputField::Lines::Multiple);
  TypeInto(field, "一二三四五六七");
  PressKey(Key::Up);
  PressKey(Key::Enter);
  PressKey(Key::Right);
  PressWithShift(Key::Up);
  Snapshot("field_lines");
  Type("/");
  EXPECT_EQ(field.GetText(), "一/四五六七");
}

TEST_F(InputFieldTest, ACopyHasAnInsideOfItsOwn) {
  field.SetText("一");
  InputField& copy = Instantiate(field, &canvas);
  TypeInto(copy, "二");
  EXPECT_EQ(field.Label().GetText() + copy.Label().GetText(), "一二");
  EXPECT_EQ(copy.GetNode().ChildCount(), 1);
  copy.GetNode().Destroy();
  Step();
  EXPECT_FALSE(Input::Instance().TextEntry());
}

}  // namespace
}  // namespace engine
