#include <gmock/gmock.h>

#include <cmath>

#include "engine/animation/particle_emitter.h"
#include "engine/assets/resources.h"
#include "engine/templates/object_template.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/mask.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"
#include "widgets/slot_machine/cell_add_ons.h"
#include "widgets/slot_machine/simple_use_slot_machine.h"

namespace {

using namespace engine;
using namespace test;
using namespace Corvane::SlotMachine;
using namespace OtherElementValueComponent;
using std::make_shared;
using testing::Each;
using testing::ElementsAre;
using Cell = UISlotMachineRound_Element;
using Reel = UISlotMachineRound_Column;

constexpr int CellSide = 160;

// Each element's Value is its place in the list.
std::shared_ptr<SlotMachineDataStruct<int>> MakeGrid(int rows, int columns, int shownRows) {
  auto data = make_shared<SlotMachineDataStruct<int>>(rows, columns, shownRows);
  for (int i = 0; i < rows * columns; ++i) {
    const auto element = make_shared<SlotMachineDataStruct<int>::TypeElement>();
    element->Column_I = i / rows;
    element->Row_I = i % rows;
    element->Value = i;
    data->AddElement(element);
  }
  return data;
}

std::vector<int> RowsOf(const ElementLine& line) {
  std::vector<int> rows;
  for (const ElementPtr& element : line) rows.push_back(element ? element->Row_I : -1);
  return rows;
}

class SlotMachineTest : public EngineTest {
 protected:
  SlotMachineTest() {
    Node& content = machine.GetNode().AddChild("Content");
    machine.GetNode().SetSize({700, 700});
    content.SetAnchors({0, 0.5F}, {1, 0.5F});
    auto& row = content.Add<RowLayout>();
    row.SetAlign(Align::Center);
    row.SetChildWidths(ChildSize::Own);
    row.SetChildHeights(ChildSize::Own);
    machine.ShowContent = content;
    machine.ElementUIWidth = machine.ElementUIHeight = CellSide;
    machine.RoundColumnTemplate = MakeReel(content.AddChild("Reel"));
    machine.RoundElementTemplate = MakeCell(Node::Draft("Cell"));

    Image& highlight = machine.GetNode().AddChild("Highlight").Add<Image>();
    highlight.SetColor(Color::Rgb(0xE8B04A, 0.3F));
    highlight.catchesPointer = false;
    highlight.GetNode().SetAnchors({0, 0.5F}, {1, 0.5F});
    machine.SelectImageRect = highlight.GetNode();
    machine.OnResult.Subscribe([this] { ++results; });
  }

  static Reel& MakeReel(Node& node) {
    node.SetActive(false);
    node.tag = "DontClear";
    node.Add<Mask>();
    return node.Add<Reel>([&](Reel& reel) { reel.RoundRect = node.AddChild("Strip"); });
  }

  static Cell& MakeCell(Node& node) {
    const auto part = [&](const char* name, Edges inset) -> Node& {
      Node& child = node.AddChild(name);
      child.Stretch(inset);
      return child;
    };
    node.Add<Graphic>();
    Image& box = part("Box", 4).Add<Image>();
    box.SetSprite(Resources::Load<Sprite>("UI/card"));
    Text &msg = part("Msg", 14).Add<Text>(), &count = part("Count", 16).Add<Text>();
    msg.SetStyle({.size = 22, .align = Align::Top});
    count.SetStyle({.size = 24, .align = Align::BottomRight});
    node.Add<BoxSlotMachineElementComponent>().BoxImage = box;
    node.Add<MsgSlotMachineElementComponent>().MsgText = msg;
    node.Add<CountSlotMachineElementComponent>().CountText = count;
    node.Add<IconSlotMachineElementComponent>().IconImage = part("Icon", {52, 80, 52, 24}).Add<Image>();
    node.Add<PlayEffectSlotMachineElementComponent>().EffectRootRectTrans = part("Effects", 0);
    return node.Add<Cell>();
  }

  Reel& ReelAt(int column) const { return *machine.CurrentRoundColumns().at(column); }

  // The view that is drawn at that height above the window's centre line.
  static Cell* CellAt(const Reel& reel, float height = 0) {
    for (Cell* cell : reel.GetNode().GetAllInChildren<Cell>()) {
      const float center = cell->SelfRect().AnchoredPosition().y + reel.RoundRect->AnchoredPosition().y;
      if (cell->IsRunning() && std::abs(center - height) <= CellSide / 2) return cell;
    }
    return nullptr;
  }

  void StopOn(Reel& reel, int row) {
    reel.RoundToTarget(row);
    ASSERT_TRUE(StepUntil([&] { return !reel.RoundToing(); }));
  }

  UISlotMachine& machine = MakeCanvas().AddChild("Machine").Add<UISlotMachine>();
  int results = 0;
};

TEST_F(SlotMachineTest, ShufflingKeepsTheGridWhole) {
  for (const bool acrossReels : {false, true}) {
    const auto data = MakeGrid(7, 4, 3);
    EXPECT_FALSE(data->AddElement(data->Elements()[0]));
    const ElementPtr dropped = data->Elements().back();
    data->Column = 3;
    machine.Load(true, acrossReels, data);
    EXPECT_FALSE(data->RemoveElement(dropped));
    EXPECT_EQ(data->Elements().size(), 21U);

    int moved = 0, changedReel = 0;
    for (int place = 0; place < 21; ++place) {
      const ElementPtr element = machine.GetTargetElement(place / 7, place % 7);
      ASSERT_TRUE(element);
      const int from = dynamic_cast<SlotMachineDataStruct<int>::TypeElement&>(*element).Value;
      moved += from != place;
      changedReel += from / 7 != place / 7;
    }
    EXPECT_GT(moved, 0);
    EXPECT_EQ(changedReel > 0, acrossReels);
  }
}

TEST_F(SlotMachineTest, AReelStopsExactlyOnItsRowFourToFiveTurnsAhead) {
  const struct {
    int rows, shown, target;
    std::vector<int> window;
  } stops[] = {{10, 3, 0, {9, 0, 1}}, {10, 4, 9, {7, 8, 9, 0}}, {2, 5, 1, {1, 0, 1, 0, 1}}, {3, 0, 2, {}}};
  for (const auto& stop : stops) {
    machine.Load(false, false, MakeGrid(stop.rows, 2, stop.shown));
    StepSeconds(1);
    Reel& reel = ReelAt(1);
    const float from = std::trunc(reel.RoundRect->AnchoredPosition().y);
    StopOn(reel, stop.target);

    const float rest = reel.RoundRect->AnchoredPosition().y, turn = stop.rows * CellSide;
    EXPECT_EQ(std::fmod(-rest, turn), stop.target * CellSide);
    EXPECT_EQ(std::floor((from - rest) / turn), 4);
    EXPECT_EQ(RowsOf(machine.GetMiddleColumnElement()), stop.window);
    EXPECT_THAT(RowsOf(machine.GetMiddleRowElement()), ElementsAre(-1, stop.target));
    EXPECT_THAT(machine.GetShowElement().at(0), Each(nullptr));
    for (int i = 0; i < stop.shown; ++i) {
      EXPECT_EQ(CellAt(reel, (i - stop.shown / 2) * CellSide + 1)->RowIndex(), stop.window[i]);
    }
  }
  EXPECT_THROW(ReelAt(0).RoundToTarget(3), std::out_of_range);
  EXPECT_THROW(machine.Load(false, false, MakeGrid(0, 1, 1)), std::invalid_argument);
}

TEST_F(SlotMachineTest, ASpinningReelKeepsItsWindowFullFromAFewViews) {
  machine.Load(false, false, MakeGrid(6, 1, 3));
  Reel& reel = ReelAt(0);
  reel.BeginRound();
  for (int frame = 0; frame < 400; ++frame) {
    Step();
    for (const float edge : {-238.0F, 238.0F}) ASSERT_TRUE(CellAt(reel, edge)) << frame;
  }
  EXPECT_NEAR(reel.CurrentMoveSpeed(), reel.MaxSpeed + reel.SpeedOffset(), 5);
  EXPECT_LE(reel.RoundRect->ChildCount(), 6 + 3 + 1);

  // After a very long spin the strip jumps back by whole turns.
  reel.RoundRect->SetAnchoredPosition({0, -(3000 * 6 + 4) * CellSide});
  Step(1, 0);
  EXPECT_EQ(reel.RoundRect->AnchoredPosition().y, -4 * CellSide);
  EXPECT_EQ(CellAt(reel)->RowIndex(), 4);
}

TEST_F(SlotMachineTest, ARoundThatIsStartedAgainOrReloadedGivesNoResult) {
  Node &kept = machine.ShowContent->AddChild(), &tagged = machine.ShowContent->AddChild();
  machine.DontClearObjs = {kept};
  tagged.tag = "DontClear";
  machine.ShowContent->AddChild("Stray");
  machine.Load(false, false, MakeGrid(4, 3, 3));
  machine.StartRound();
  StepSeconds(3.5F);
  machine.Load(false, false, MakeGrid(4, 2, 3));
  StepSeconds(10);
  EXPECT_EQ(results, 0);
  EXPECT_EQ(machine.ShowContent->ChildCount(), 3 + 2);

  machine.StartRound();
  StepSeconds(1);
  machine.StartRound();
  StepSeconds(2.5F);
  EXPECT_EQ(std::pair(ReelAt(0).RoundToing(), ReelAt(1).RoundToing()), std::pair(true, false));
  StepSeconds(20);
  EXPECT_EQ(results, 1);
}

TEST_F(SlotMachineTest, ThePointerIsReportedWithTheElementUnderIt) {
  const auto data = MakeGrid(5, 1, 3);
  data->RemoveElement(data->Find(0, 3));
  machine.Load(false, false, data);
  StopOn(ReelAt(0), 2);
  std::vector<std::string> heard;
  const auto note = [&](const char* what) {
    return [&heard, what](const ElementPtr& element, const PointerEvent&) {
      heard.push_back(fmt::format("{} {}", what, element->Row_I));
    };
  };
  machine.OnMouseEnter.Subscribe(note("enter"));
  machine.OnMouseExit.Subscribe(note("exit"));
  machine.OnMouseClick.Subscribe(note("click"));

  const Vec2 center = CenterOf(ReelAt(0).GetNode());
  // Above the centre is the hole in the grid, and two below is outside the window.
  for (const int cellsUp : {0, 1, -2}) ClickAt(center + Vec2(0, cellsUp * CellSide));
  EXPECT_THAT(heard, ElementsAre("enter 2", "click 2", "exit 2"));
  EXPECT_FALSE(CellAt(ReelAt(0), CellSide));
}

TEST_F(SlotMachineTest, AddOnsShowTheFirstValueOfTheirKeyAndNothingOfAnEarlierElement) {
  Cell& cell = Instantiate(*machine.RoundElementTemplate, &machine.GetNode());
  const auto part = [&](const char* name) -> Node& { return *cell.GetNode().FindChild(name); };
  const auto shown = [&] {
    std::string names;
    for (const char* name : {"Box", "Msg", "Count", "Icon"}) names += part(name).IsActive() ? name : "";
    return names;
  };
  int loads = 0;
  cell.OnLoad.Subscribe([&] { ++loads; });

  const auto data = MakeGrid(2, 1, 1);
  const ElementPtr full = data->Find(0, 0);
  full->OtherValues = {make_shared<MsgSlotMachineElementValue>("甲"), make_shared<MsgSlotMachineElementValue>("乙"),
                       make_shared<CountSlotMachineElementValue>(3),
                       make_shared<BoxSlotMachineElementValue>(nullptr, Color::Black()),
                       make_shared<IconSlotMachineElementValue>(Resources::Load<Sprite>("UI/diamond"))};
  for (int again = 0; again < 2; ++again) cell.Load(0, 0, full);
  EXPECT_EQ(shown(), "BoxMsgCountIcon");
  EXPECT_EQ(part("Msg").Get<Text>()->GetText() + part("Count").Get<Text>()->GetText(), "甲x3");
  EXPECT_TRUE(part("Box").Get<Image>()->GetSprite());
  EXPECT_EQ(part("Box").Get<Image>()->GetColor(), Color::Black());

  full->ChangeValue({make_shared<CountSlotMachineElementValue>(0), make_shared<MsgSlotMachineElementValue>("丙")});
  EXPECT_EQ(shown(), "BoxMsgIcon");
  EXPECT_EQ(part("Msg").Get<Text>()->GetText(), "乙");
  cell.Load(0, 1, data->Find(0, 1));
  EXPECT_EQ(shown(), "");
  full->ChangeValue({});
  EXPECT_EQ(loads, 4);
}

TEST_F(SlotMachineTest, AnEffectPlaysOnceForEachLoadAndForItsLongestEmitter) {
  machine.Load(false, false, MakeGrid(3, 1, 1));
  StopOn(ReelAt(0), 1);
  const Node& effects = *CellAt(ReelAt(0))->GetNode().FindChild("Effects");
  const auto play = [&](const std::vector<float>& durations) {
    Node& effect = Node::Draft();
    for (const float duration : durations) effect.AddChild().Add<ParticleEmitter>().SetStyle({.duration = duration});
    machine.GetTargetElement(0, 1)->ChangeValue(
        {make_shared<PlayEffectSlotMachineElementValue>(make_shared<ObjectTemplate>(effect))});
  };
  play({});
  play({0.2F, 1, 0.5F});
  EXPECT_EQ(effects.ChildCount(), 2);
  StepSeconds(0.9F);
  EXPECT_EQ(effects.ChildCount(), 1);
  StepSeconds(0.2F);
  EXPECT_EQ(effects.ChildCount(), 0);
}

TEST_F(SlotMachineTest, TheDemoLogsWhatTheStoppedMachineShows) {
  auto& demo = machine.GetNode().Add<SimpleUseSlotMachine>();
  demo.LoadData(3, 5, 3, false, false);
  const std::array icons{"UI/diamond", "UI/red_flower", "UI/wealth", "UI/mood", "UI/social"};
  for (const ElementPtr& element : machine.CurrentData()->Elements()) {
    element->ChangeValue({make_shared<BoxSlotMachineElementValue>(nullptr, Color::White()),
                          make_shared<CountSlotMachineElementValue>(element->Row_I),
                          make_shared<IconSlotMachineElementValue>(Resources::Load<Sprite>(icons.at(element->Row_I)))});
  }
  demo.StartRound();
  log.clear();
  ASSERT_TRUE(StepUntil([&] { return results > 0; }));

  const auto place = [&](int column, int cellsUp) {
    return fmt::format("[{},{}] ", column, CellAt(ReelAt(column), cellsUp * CellSide)->RowIndex());
  };
  const auto across = [&](int cellsUp) { return place(0, cellsUp) + place(1, cellsUp) + place(2, cellsUp); };
  std::vector<std::string> lines;
  for (const LogMessage& line : log) lines.push_back(line.text);
  EXPECT_THAT(lines, ElementsAre("当前行:", across(0), "当前列", place(1, -1) + place(1, 0) + place(1, 1),
                                 "所有行:", across(-1), across(0), across(1)));

  const Cell& middle = *CellAt(ReelAt(1));
  demo.ChangeElementMsg(1, middle.RowIndex(), "中");
  demo.ChangeElementMsg(9, 9, "无");
  EXPECT_EQ(middle.GetNode().GetInChildren<Text>()->GetText(), fmt::format("列1行{}\r\n中", middle.RowIndex()));
  Step();
  Snapshot("slot_machine");
}

}  // namespace
