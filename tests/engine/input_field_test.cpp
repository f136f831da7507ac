#include "engine/ui/controls/input_field.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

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

// The input method takes the keys that it has a use for while it composes and passes on the others, which act as in a
// desktop text box: a paste goes in before the composition and leaves it open; a key that selects or moves the caret
// first takes the composition in as typed.
TEST_F(InputFieldTest, ActsOnTheKeysThatTheInputMethodPassesOn) {
  Input::Instance().SetClipboard("对面");
  TypeInto(field, "一二");
  Compose("茶几");
  InOneFrame({KeyDown(SDLK_v, KMOD_LCTRL)});
  EXPECT_EQ(field.Label().GetText(), "一二对面茶几");
  EXPECT_EQ(field.GetText(), "一二对面");
  Type("茶几");
  EXPECT_EQ(field.GetText(), "一二对面茶几");

  Compose("茶");
  InOneFrame({KeyDown(SDLK_a, KMOD_LCTRL)});
  EXPECT_EQ(field.GetText(), "一二对面茶几茶");
  Type("三");
  EXPECT_EQ(field.GetText(), "三");

  Compose("茶几");
  InOneFrame({KeyDown(SDLK_LEFT, KMOD_LSHIFT)});
  Type("面");
  EXPECT_EQ(field.GetText(), "三茶面");
  Compose("茶");
  InOneFrame({KeyDown(SDLK_BACKSPACE)});
  EXPECT_EQ(field.GetText(), "三茶面");
  EXPECT_EQ(field.Label().GetText(), "三茶面");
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
