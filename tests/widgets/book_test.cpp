/*
 * Drives a page-turning book with pointer moves and script calls, then reads the screen to see
 * which pages are drawn. Each page has a colour of its own, so one pixel names the page lying
 * there; active labels and collected results are checked beside it. Open has to run first, as the
 * other helpers work on the book and the lists it fills. A leaf that is let go needs time to land,
 * so tests step the clock before they look at the outcome.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"
#include "widgets/book/simple_use_ui_book.h"

namespace {

using namespace engine;
using namespace test;
using namespace Corvane::Book;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::array<std::uint32_t, 6> PageColors{0xFBF1DC, 0xE8B04A, 0xD9705F, 0x7FB596, 0x9DB8D9, 0xC4A07F};

// A book of 600 × 400 in the middle of the screen; each page has a colour and a numbered label of its own.
class BookTest : public EngineTest {
 protected:
  void Open(Node& canvas) {
    Node& node = canvas.AddChild("Book");
    node.SetSize({600, 400});
    book = node.Add<UIBook>();
    book->OnPageResult.Subscribe([this](bool turned) { results.push_back(turned); });
    for (const std::uint32_t rgb : PageColors) {
      sprites.push_back(
          std::make_shared<Sprite>(std::make_shared<Texture>(Picture(4, 4, Color32::From(Color::Rgb(rgb))))));
      Text& label = Node::Draft().Add<Text>();
      // The size is read before this label is pushed, so the numbers start at 0 and match the page
      // index.
      label.SetText(fmt::format("第{}页", labels.size()));
      label.SetStyle({.size = 90, .align = Align::Bottom});
      labels.push_back(&label.GetNode());
    }
    book->Load();
    LoadData();
    Step();
  }

  void LoadData() {
    book->LoadData([] { return 6; }, [this](int i) { return sprites.at(i); }, [this](int i) { return labels.at(i); });
  }

  Vec2 OnScreen(Vec2 local) const { return WorldToScreen(Camera::Main(), book->Local2WorldPos({local, 0})); }

  void Pull(Vec2 from, Vec2 to) {
    PointerDown(OnScreen(from));
    PointerMove(OnScreen((from + to) / 2.0F));
    PointerMove(OnScreen(to));
  }

  // Lifts the pointer where it last was instead of asking the book for a place, so it can still be
  // called once the book is destroyed.
  void LetGo() { PointerUp(Input::Instance().PointerPosition()); }

  // The pages whose colours are drawn at these points of the book; -1 for any other colour.
  std::vector<int> Seen(const std::vector<Vec2>& points = {{-150, 150}, {150, 150}}) const {
    const Picture screen = Screen::Instance().Capture();
    std::vector<int> pages;
    for (const Vec2 point : points) {
      const glm::ivec2 pixel = OnScreen(point);
      // The colours go through the same conversion that painted the sprites, so the match is
      // exact. A pixel blended with a shadow equals none of them and gives -1.
      const auto found = std::ranges::find(PageColors, screen.At(pixel.x, pixel.y),
                                           [](std::uint32_t rgb) { return Color32::From(Color::Rgb(rgb)); });
      pages.push_back(found == PageColors.end() ? -1 : static_cast<int>(found - PageColors.begin()));
    }
    return pages;
  }

  std::vector<int> ShownLabels() const {
    std::vector<int> shown;
    for (int i = 0; i < std::ssize(labels); ++i) {
      if (labels[i]->IsActiveInHierarchy()) shown.push_back(i);
    }
    return shown;
  }

  static constexpr Vec2 RightHandle{260, -170}, LeftHandle{-260, -170};
  Ref<UIBook> book;
  std::vector<SpritePtr> sprites;
  std::vector<Node*> labels;
  std::vector<bool> results;
};

TEST_F(BookTest, LoadingMakesThePartsAndMeasuresTheBook) {
  Node& node = MakeOverlay().AddChild();
  Node& ownPage = node.AddChild("LeftPage");
  node.AddChild("Cover");
  UIBook& made = node.Add<UIBook>();
  made.InitBookSize = InitBookSizeType::ByInput;
  made.SizeByInput = {800, 600};
  made.Load();

  std::vector<std::string> names;
  for (const Node* child : node.Children()) names.push_back(child->name);
  // The LeftPage that was there is kept and moved behind the new RightPage, while the foreign
  // Cover ends up first.
  EXPECT_THAT(names, ElementsAre("Cover", "RightPage", "LeftPage", "LeftSide", "RightSide", "RightDragButton",
                                 "LeftDragButton", "ClippingMask"));
  EXPECT_EQ(&made.leftPage->GetNode(), &ownPage);
  EXPECT_EQ(ownPage.Size(), Vec2(400, 600));
  // With pages of 400 × 600 the diagonal is 721.11. The mask is that wide and 721.11 + 400 high,
  // and its pivot lies at 400 / 1121.11 = 0.3568.
  EXPECT_NEAR(glm::distance(made.clippingMask->Size(), Vec2(721.11, 1121.11)), 0, 0.01);
  EXPECT_NEAR(made.Models().ClippingPivotY, 0.3568, 0.0001);
  EXPECT_EQ(made.CurrentLeftId(), -1);

  made.LoadData([] { return 6; }, {}, {});
  // Six pages allow left ids from -1 to 5; 10 and -7 are clamped to the ends, not refused.
  for (const auto& [given, stored] : {std::pair(10, 5), std::pair(-7, -1)}) {
    made.SetCurrentLeftId(given);
    EXPECT_EQ(made.CurrentLeftId(), stored);
  }
  made.InitBookSize = InitBookSizeType{2};
  EXPECT_THAT([&] { made.Load(); }, testing::ThrowsMessage<std::exception>("位置的书页大小初始化类型"));
}

TEST(BookModelsTest, ThePageNeverTearsAndTheCreaseStaysOnItsSide) {
  const BookModels book({-400, -300, 800, 600});
  for (float x = -1000; x <= 1000; x += 100) {
    for (float y = -1000; y <= 1000; y += 100) {
      SCOPED_TRACE(fmt::format("{} {}", x, y));
      const Vec3 corner = book.LimitCorner({x, y, 0});
      EXPECT_LE(glm::distance(corner, book.BottomCenter), book.PageWidth + 0.01);
      EXPECT_LE(glm::distance(corner, book.TopCenter), book.PageDiagonal + 0.01);
      for (const Vec3 home : {book.LeftCorner, book.RightCorner}) {
        Vec3 cross{};
        EXPECT_TRUE(std::isfinite(book.FoldAngle(corner, home, cross)));
        EXPECT_GE(cross.x * home.x, 0);
        // The crease is the perpendicular bisector between the corner and its home, so a point on
        // it is equally far from both.
        EXPECT_NEAR(glm::distance(cross, corner), glm::distance(cross, home), 0.5);
      }
    }
  }
}

TEST_F(BookTest, APageInMidTurnShowsBothItsFacesAndWhatLiesBeneath) {
  Open(MakeOverlay());
  Pull(RightHandle, {0, -80});
  EXPECT_THAT(Seen({{-150, 150}, {40, 150}, {150, 20}, {280, -100}, {200, 260}}), ElementsAre(0, 1, 2, 3, -1));
  Snapshot("book_forward");
  // Along the bottom edge the crease stands upright.
  PointerMove(OnScreen({100, -200}));
  // The corner has gone from x 300 to 100, so the crease is at 200: the back of the leaf covers
  // 100 to 200, with page 1 to its left and page 3 to its right.
  EXPECT_THAT(Seen({{50, 150}, {150, 150}, {250, 150}}), ElementsAre(1, 2, 3));

  PointerMove(OnScreen({-100, -100}));
  LetGo();
  StepSeconds(0.6F);
  Pull(LeftHandle, {0, -80});
  EXPECT_THAT(Seen({{150, 150}, {-40, 150}, {-150, 20}, {-280, -100}}), ElementsAre(3, 2, 1, 0));

  // A shadow that has a picture follows the crease.
  Picture fade(64, 1);
  for (int x = 0; x < 12; ++x) fade.At(x, 0) = Color32::From(Color::Black().WithAlpha(1 - static_cast<float>(x) / 12));
  TheDraggingPage& back = *book->leftSideOfPage;
  back.GetNode().Add<Mask>();
  back.Shadow->GetNode().Get<Image>()->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(fade)));
  back.Shadow->InitImage();
  // The crease lies midway between (-300, -200) and (0, -80) and crosses y 0 at about x -206. The
  // point at -190 is close beside it and darkened, while (-30, -75) is out of the shadow's reach.
  EXPECT_THAT(Seen({{-30, -75}, {-190, 0}}), ElementsAre(1, -1));
  Snapshot("book_back");

  // Pulled outwards, nothing is folded and nothing hangs below the book.
  PointerMove(OnScreen({-340, -200}));
  EXPECT_THAT(Seen({{-150, 150}, {-150, -250}}), ElementsAre(2, -1));
}

TEST_F(BookTest, ALeafComesDownOnTheSideWhereItIsLetGo) {
  Screen::Instance().Resize(540, 960);
  Open(MakeCanvas());
  // The turns build on each other, as the book stays open where the last one left it. Spread 0 has
  // nothing before it and spread 4 nothing after it, so those pulls report nothing. Otherwise a
  // leaf reports true only if it comes down on the other side.
  const struct {
    Vec2 handle;
    float letGoAt;
    std::vector<bool> reported;
    int leftPage;
  } turns[] = {
      {LeftHandle, 100, {}, 0},      {RightHandle, 50, {false}, 0},  {RightHandle, -50, {true}, 2},
      {LeftHandle, -50, {false}, 2}, {RightHandle, -340, {true}, 4}, {RightHandle, -50, {}, 4},
      {LeftHandle, 50, {true}, 2},
  };
  for (const auto& turn : turns) {
    SCOPED_TRACE(&turn - turns);
    results.clear();
    Pull(turn.handle, {turn.letGoAt, -100});
    LetGo();
    StepSeconds(0.4F);
    // The report comes on landing, between 0.4 and 0.6 seconds after the release.
    EXPECT_THAT(results, IsEmpty());
    StepSeconds(0.2F);
    EXPECT_EQ(results, turn.reported);
    EXPECT_THAT(Seen(), ElementsAre(turn.leftPage, turn.leftPage + 1));
    EXPECT_THAT(ShownLabels(), ElementsAre(turn.leftPage, turn.leftPage + 1));
  }

  book->CanLeft = book->CanRight = false;
  for (const Vec2 handle : {LeftHandle, RightHandle}) {
    Pull(handle, {0, -100});
    EXPECT_THAT(ShownLabels(), ElementsAre(2, 3));
    LetGo();
  }
}

TEST_F(BookTest, ACornerLetGoOnTheSpineTurnsThePageThatItReports) {
  Open(MakeOverlay());
  Pull(RightHandle, {0, -100});
  LetGo();
  StepSeconds(0.6F);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(book->CurrentLeftId(), 2);
}

TEST_F(BookTest, OnlyOneLeafMovesAtATime) {
  Open(MakeOverlay());
  book->SimulationFlippingPage(false, 1);
  Pull(RightHandle, {200, -100});  // Neither takes the leaf from the script nor drops it.
  LetGo();
  StepSeconds(0.7F);
  book->SimulationFlippingPage(false, 1);  // Lets the first go, past the spine, and cannot begin itself.
  Pull(RightHandle, {-100, -100});
  StepSeconds(1);
  LetGo();
  StepSeconds(2);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(Seen(), ElementsAre(2, 3));
}

TEST_F(BookTest, AListenerCanTurnTheNextPage) {
  Open(MakeOverlay());
  // Called from within the report, the book must already be free for a new turn. After 0 to 2 and
  // 2 to 4 the last call finds no page left, so the chain ends with two reports.
  book->OnPageResult.Subscribe([&] { book->SimulationFlippingPage(false, 0); });
  book->SimulationFlippingPage(false, 0);
  StepSeconds(2);
  EXPECT_THAT(results, ElementsAre(true, true));
  EXPECT_THAT(Seen(), ElementsAre(4, 5));
}

TEST_F(BookTest, HidingOrReloadingInMidTurnLaysTheBookFlat) {
  Open(MakeOverlay());
  book->SetCurrentLeftId(2);
  book->SimulationFlippingPage(true, 1);
  StepSeconds(0.5F);
  book->GetNode().SetActive(false);
  book->GetNode().SetActive(true);
  // The half-made turn is given up: spread 2 is shown as before, and the later check on results
  // proves that nothing was reported.
  EXPECT_THAT(ShownLabels(), ElementsAre(2, 3));

  book->SimulationFlippingPage(false, 0.1F);
  StepSeconds(0.3F);
  book->Load();
  LoadData();
  StepSeconds(1);
  EXPECT_THAT(results, IsEmpty());
  Pull(RightHandle, {0, -80});
  EXPECT_THAT(Seen({{-150, 150}, {40, 150}, {150, 20}, {280, -100}}), ElementsAre(0, 1, 2, 3));
  book->GetNode().Destroy();
  // The pointer is still down from the pull, so the release has to cope with a target that is
  // gone.
  LetGo();
}

TEST_F(BookTest, TheDemoLeafsThroughItsPictures) {
  Open(MakeOverlay());
  auto& demo = book->GetNode().Add<Corvane::BookPage::SimpleUseUIBook>();
  demo.Sprites = {sprites[5], sprites[4], sprites[3]};
  Step();
  EXPECT_THAT(Seen(), ElementsAre(5, 4));
  demo.NextPage(0.3F);
  StepSeconds(1);
  // Three pictures fill a spread and a half, so the right side of the second spread shows no page
  // colour.
  EXPECT_THAT(Seen(), ElementsAre(3, -1));
  demo.LastPage(0.3F);
  StepSeconds(1);
  EXPECT_THAT(Seen(), ElementsAre(5, 4));
  EXPECT_THAT(results, ElementsAre(true, true));
}

}  // namespace
