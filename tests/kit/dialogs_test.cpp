/*
 * Shows a page of themed controls with the dialog layer above it, and works both with the pointer,
 * the keyboard and stepped time. Whether a dialog blocks or lets the pointer through is judged by
 * asking if a control of the page below can still be reached. Tests step time before they look or
 * click, so that opening and fading have gone by. They also save pictures of what is on the screen
 * along the way.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/scene/scene.h"
#include "kit/controls/buttons.h"
#include "kit/controls/fields.h"
#include "kit/controls/frames.h"
#include "kit/controls/select_state_button.h"
#include "kit/dialogs/dialog_services.h"
#include "support/keyboard.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"

namespace {

using namespace engine;
using namespace kit;
using testing::ElementsAre;

class DialogsTest : public test::EngineTest {
 protected:
  DialogsTest() {
    const View talents = Grid({});
    // The three buttons share one Ref, so the state and colour set below go to a single button and
    // the others keep their plain look.
    for (const char* name : {"反问大师", "一个名字特别长的天赋", "脸皮厚"}) talents.Holding(SelectButton(name, talent));
    talent->SetState(true);
    talent->SetColor(theme::Jade);
    const View body =
        Column({.padding = theme::Margin},
               Card(Label("选择天赋", theme::Heading), talents, Divider(), ProgressBar(bar, theme::Red)),
               Card(Label("一段很长的说明文字，需要折成两行才能放得下，而且不能被裁掉。"),
                    Row({}, TextField("礼包码", field).Grow(), DropdownBox(dropdown).Grow())),
               Row({}, TextButton("不可用", disabled, {.look = theme::GoldButton, .icon = "ad"}),
                   IconButton("dice", other), TextButton("开始", start, {.look = theme::RedButton}).Grow()));
    Page("天赋一览", other, Scroller(body)).Into(canvas);
    // Goes into the canvas after the page, and so lies over it.
    DialogServices::MakeView().Into(canvas);
    disabled->SetInteractable(false);
    bar->SetFillAmount(0.4F);
    dropdown->SetOptions({"大姑", "二舅", "三姨", "表哥", "奶奶", "小表弟", "大伯", "小婶"});
  }

  DialogServices& Dialogs() { return DialogServices::Instance(); }

  // Made by its initialiser, so it is ready when the constructor's body puts the views into it.
  Node& canvas = test::MakeCanvas();
  Ref<SelectStateButton> talent;
  Ref<Button> start, disabled, other;
  Ref<InputField> field;
  Ref<Dropdown> dropdown;
  Ref<Image> bar;
};

TEST_F(DialogsTest, TheThemedDropdownOpensAndChooses) {
  test::Click(*dropdown);
  StepSeconds(0.5F);
  test::Snapshot("kit_controls");
  // Places count from 0, so this is the third option, "三姨".
  test::Click(*dropdown->OpenList()->GetAllInChildren<DropdownItem>().at(2));
  EXPECT_EQ(dropdown->Value(), 2);
}

TEST_F(DialogsTest, TipsStackLetThePointerThroughAndRemoveThemselves) {
  // Counted before any tip is shown. The same count four seconds later proves that the tips were
  // removed and not merely hidden.
  const std::size_t nodes = Scene::Instance().NodeCount();
  Dialogs().ShowTip("最多有4个选项");
  Dialogs().ShowTip("<color=red>因为天赋要求,移除该项后玩家将可能无法正常进行游戏</color>");
  StepSeconds(1);
  test::Snapshot("kit_tips");
  EXPECT_TRUE(test::CanReach(talent->GetNode()));
  StepSeconds(3);
  EXPECT_EQ(Scene::Instance().NodeCount(), nodes);
}

// A tip may come up over a box of any height, and leaves its title in sight.
TEST_F(DialogsTest, TipsKeepClearOfTheTitleOfABox) {
  for (const float height : {200.0F, 560.0F, 760.0F, 980.0F}) {
    SCOPED_TRACE(height);
    Node& dialog = Dialog(Box("公告").Holding(Label("一段正文").Height(height))).Into(canvas);
    // The box has just been added after the services and would otherwise be drawn over them. The
    // index is larger than any place, which moves them to the end.
    Dialogs().GetNode().SetSiblingIndex(std::numeric_limits<int>::max());  // The tips lie over every box.
    Dialogs().ShowTip("还没有设置商店页面的地址");
    Dialogs().ShowTip("图片已保存到\n相册/茶几对面");
    StepSeconds(1);
    test::Snapshot(fmt::format("kit_tips_over_a_box_{}", height));
    const Rect screen = canvas.WorldBounds();
    const std::vector<TitleRibbon*> ribbons = canvas.GetAllInChildren<TitleRibbon>();
    // Without a ribbon the overlap check below would pass without having compared anything; the
    // count of tips guards it in the same way.
    ASSERT_FALSE(ribbons.empty());
    int tips = 0;
    for (const Node* tip : Dialogs().TipTemplate->Parent()->Children()) {
      // The template sits among the tips as an inactive node and must not be counted as one.
      if (!tip->IsActive()) continue;
      ++tips;
      const Rect bounds = tip->WorldBounds();
      // The far corner is drawn in by one unit, so that a tip flush with the edge of the screen
      // still counts as inside.
      EXPECT_TRUE(screen.Contains(bounds.Min()) && screen.Contains(bounds.Max() - Vec2(1)));
      for (const TitleRibbon* ribbon : ribbons) {
        if (!ribbon->GetNode().IsActiveInHierarchy()) continue;
        EXPECT_FALSE(bounds.Overlaps(ribbon->GetNode().WorldBounds()));
      }
    }
    EXPECT_EQ(tips, 2);
    StepSeconds(3);
    dialog.Destroy();
    // Gives the destroyed box a frame to go, so that the next height starts without its ribbon.
    Step(1);
  }
}

TEST_F(DialogsTest, TheMaskBlocksAndCyclesItsDotsUntilItIsHidden) {
  Dialogs().ShowMask("请稍等");
  std::vector<std::size_t> dots;
  // The step is in the loop's increment, so the first reading is taken at 0 s and the seventh at 3
  // s. One dot is added each half second, and after five the count starts again at none.
  for (int i = 0; i < 7; ++i, StepSeconds(0.5F))
    dots.push_back(std::ranges::count(Dialogs().Mask->TipText->GetText(), '.'));
  EXPECT_THAT(dots, ElementsAre(0, 1, 2, 3, 4, 5, 0));
  EXPECT_FALSE(test::CanReach(start->GetNode()));
  test::Snapshot("kit_mask");

  Dialogs().HiddenMask();
  EXPECT_TRUE(test::CanReach(start->GetNode()));
  // In one second a message would have gained two dots; an empty one must stay empty.
  Dialogs().ShowMask("");
  StepSeconds(1);
  EXPECT_EQ(Dialogs().Mask->TipText->GetText(), "");
}

TEST_F(DialogsTest, TheInputDialogFiltersLimitsAndAnswersOnlyWhenConfirmed) {
  TopInputTextPanelUI& panel = *Dialogs().InputPanel;
  // Changes the text in place and returns whether it took anything out.
  panel.wordFilter = [](std::string& text) { return std::erase(text, 'x') > 0; };
  std::vector<std::string> answers;
  const auto note = [&](bool ok, std::string text) { answers.push_back(fmt::format("{}:{}", ok, text)); };

  // The second round types the same text but closes the panel. Its answer carries no text, so what
  // was typed is not handed on.
  for (const Ref<Button>& button : {panel.OKButton, panel.CloseButton}) {
    Dialogs().ShowInputField("输入对话内容", "", std::nullopt, 4, note);
    StepSeconds(0.5F);
    test::Type("喝x");
    // The "x" is already gone by now, so three of these five characters still fit the limit of 4,
    // which gives "喝茶喝茶". Had the "x" still taken up a place, only two would fit. The limit counts
    // characters, as each of these takes three bytes.
    test::Type("茶喝茶喝茶");
    test::Snapshot("kit_input");
    test::Click(*button);
    EXPECT_FALSE(panel.GetNode().IsActive());
  }
  EXPECT_THAT(answers, ElementsAre("true:喝茶喝茶", "false:"));
}

TEST_F(DialogsTest, ThePromptAnswersAndHides) {
  // Empty until the callback runs, so that no answer can be told from a "no".
  std::optional<bool> answer;
  Dialogs().ShowTipSelectPanel("unused", [&](bool yes) { answer = yes; });
  StepSeconds(0.5F);
  test::Snapshot("kit_prompt");
  test::Click(*Dialogs().TipSelectPanelUI->YesButton);
  EXPECT_EQ(answer, true);
  // The prompt has hidden itself with its answer; nothing here closes it.
  EXPECT_TRUE(test::CanReach(start->GetNode()));
}

}  // namespace
