/*
 * Tests a text control whose mark-up adds links, colours and inline images. Most tests show some
 * mark-up, let the engine run two frames, then read the mesh by character position or click on
 * single characters to see which link answers. The fixture's list of heard strings is shared by
 * the listeners and helpers, and Targets empties it before each click. The last tests cover images
 * that arrive later, from a local HTTP server or a loader hook.
 */
#include "ui_anim/text/rich_text.h"

#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/http_server.h"
#include "support/pictures.h"
#include "support/pointer.h"
#include "support/shell.h"

namespace {

using namespace engine;
using namespace test;
using Corvane::UIOverride::Text::RichText;
using Corvane::UIOverride::Text::SpriteAsset;
using Corvane::UIOverride::Text::SpriteReader;
using testing::ElementsAre;
using testing::IsEmpty;

const Picture Gold(64, 32, {232, 176, 74, 255});
// The height of one line at size 30, which an inline image must exceed before it pushes the next
// lines down.
constexpr float LineRoom = 32;

// The text is ten Chinese characters wide.
class RichTextTest : public EngineTest {
 protected:
  RichTextTest() {
    text.GetNode().SetSize({300, 400});
    text.SetStyle({.size = 30});
    const auto faces = std::make_shared<SpriteAsset>();
    faces->name = "faces";
    // Copied before the row is added, so an empty table of the same name comes first in the list
    // and the lookup has to go on past it.
    const auto namesake = std::make_shared<SpriteAsset>(*faces);
    faces->listSpriteAssetInfor.push_back({.ID = 3, .rect = {0, 0, 64, 32}, .sprite = gold});
    text.spriteAssets = {namesake, faces};
    text.OnHrefClick().Subscribe([this](const std::string& target) { heard.push_back(target); });
  }

  void Show(std::string markup) {
    text.SetText(std::move(markup));
    Step(2);
  }

  // Each position owns six vertices, of which numbers 4 and 1 are opposite corners. Tags that stay
  // in the text for the renderer take up positions too: in "<b>口</b>" the character is at 3.
  Rect Quad(int position) {
    const std::vector<Vertex>& vertices = text.CurrentMesh().vertices;
    return Rect::FromCorners(vertices.at(position * 6 + 4).position, vertices.at(position * 6 + 1).position);
  }

  // Goes from the text's own space through the world to screen pixels, which is what the pointer
  // functions take.
  Vec2 PointOf(int position) {
    return WorldToScreen(Canvas::CameraOf(text.GetNode()), text.GetNode().ToWorld({Quad(position).Center(), 0}));
  }

  // For each position, the target that a click there opens, or "-".
  std::string Targets(std::initializer_list<int> positions) {
    std::string targets;
    for (const int position : positions) {
      heard.clear();
      ClickAt(PointOf(position));
      targets += heard.empty() ? "-" : heard[0];
      // A single click must not open two links, even where their boxes meet.
      EXPECT_LE(heard.size(), 1U);
    }
    return targets;
  }

  std::vector<Image*> Images() const { return text.GetNode().GetAllInChildren<Image>(); }

  RichText& text = MakeCanvas().AddChild().Add<RichText>();
  SpritePtr gold = std::make_shared<Sprite>(std::make_shared<Texture>(Gold));
  std::vector<std::string> heard;
};

TEST_F(RichTextTest, StripsItsMarkUpAndRecordsWhereItStood) {
  const auto found = text.GetAnalysisText("<a href=T>Open</a><color=red>a<image=faces.3/>b</color><a href=U>\n</a>");
  EXPECT_EQ(found.text, "Opena b\n");
  ASSERT_EQ(found.hrefInfos.size(), 2U);
  const auto& link = found.hrefInfos[0];
  // The text range ends one past the link, at 4, while the vertex range ends inside its last
  // character: 3 × 6 + 3 = 21.
  EXPECT_THAT((std::array{link.startStrIndex, link.endStrIndex, link.startIndex, link.endIndex}),
              ElementsAre(0, 4, 0, 21));
  EXPECT_EQ(found.hrefInfos[1].startStrIndex, 7);
  // The image leaves a space in the text, here at position 5 of "Opena b".
  EXPECT_EQ(found.imageInfos.at(0)->startIndex, 5 * 6);
  // The link's own colour comes ahead of the red written after it.
  EXPECT_EQ(found.colorInfos.at(0).setColorStr, "blue");
  // Analysing a string only returns its findings and leaves those of the displayed text alone.
  EXPECT_THAT(text.Infos().hrefInfos, IsEmpty());

  std::string many;
  // A hundred links are taken out and the next stays in the text as written. Colours have the same
  // limit, tested below.
  for (int i = 0; i < 101; ++i) many += "<a href=T>x</a>";
  EXPECT_EQ(text.GetAnalysisText(many).text, std::string(100, 'x') + "<a href=T>x</a>");
  std::string colors;
  for (int i = 0; i < 101; ++i) colors += "<color=red>x</color>";
  EXPECT_EQ(text.GetAnalysisText(colors).text, std::string(100, 'x') + "<color=red>x</color>");

  // A closing tag ends the nearest opening before it, so the inner link takes the outer one's end.
  const auto nested = text.GetAnalysisText("<a href=A>x<a href=B>y</a>z</a>");
  EXPECT_EQ(nested.text, "xyz");
  ASSERT_EQ(nested.hrefInfos.size(), 2U);
  EXPECT_EQ(nested.hrefInfos[1].name, "B");
  EXPECT_EQ(std::pair(nested.hrefInfos[1].startStrIndex, nested.hrefInfos[1].endStrIndex), std::pair(1, 3));

  // In this mode the link's colour is written into the text as a tag, which shifts the positions
  // of what follows.
  text.UseSimplePointer = false;
  EXPECT_EQ(text.GetAnalysisText("<a href=T>x</a>").text, "<color=blue>x</color>");
}

TEST_F(RichTextTest, SizesImagesByTheirTagAndTheirTableRow) {
  // One given side keeps the picture's 2:1 shape, so width 32 gives height 16; two given sides are
  // taken as they are. The number must match as written, so 03 does not find row 3. A tag without
  // a match still leaves its space but records no image.
  const std::vector<std::pair<std::string, std::optional<Vec2>>> cases = {
      {"faces.3", Vec2(64, 32)},
      {"faces..3 width=32", Vec2(32, 16)},
      {"faces.3 height = 64 ", Vec2(128, 64)},
      {"faces.3 width=5 height=7", Vec2(5, 7)},
      {"faces.03", {}},
      {"faces.3.png", {}},
  };
  for (const auto& [tag, size] : cases) {
    const auto found = text.GetAnalysisText("<image=" + tag + "/>");
    EXPECT_EQ(found.text, " ") << tag;
    EXPECT_EQ(found.imageInfos.empty() ? std::nullopt : std::optional(found.imageInfos[0]->Area().Size()), size) << tag;
  }
}

TEST_F(RichTextTest, AWrappedLinkIsHitOnBothLinesAndNowhereElse) {
  int clicks = 0;
  text.OnClick.Subscribe([&] { ++clicks; });
  Show("喜欢这个游戏就<a href=T>到商店页面看看</a>吧，谢谢");
  Snapshot("rich_link");
  EXPECT_EQ(text.Infos().hrefInfos.at(0).boxes.size(), 2U);
  // Ten characters fill the first line, so the link from 7 to 13 breaks between 9 and 10. Its
  // first and last characters are clicked on both lines, along with the neighbours on either side.
  EXPECT_EQ(Targets({6, 7, 9, 10, 13, 14}), "-TTTT-");
  // The text's own click fires for all six, whether a link was hit or not.
  EXPECT_EQ(clicks, 6);
  EXPECT_EQ(text.CurrentMesh().vertices[7 * 6].color, Color::Parse("blue"));
}

TEST_F(RichTextTest, OtherTagsNeitherMoveNorLengthenALink) {
  Show("口<a href=T><color=red>口</color>口</a>口口口");
  EXPECT_EQ(Targets({0, 1, 2, 3}), "-TT-");
  // A colour set inside the link wins over the link's blue, which returns for the next character.
  EXPECT_EQ(text.CurrentMesh().vertices[1 * 6].color, Color::Parse("red"));
  EXPECT_EQ(text.CurrentMesh().vertices[2 * 6].color, Color::Parse("blue"));

  Show("<b>口</b><a href=T>口</a>口");
  EXPECT_EQ(Targets({3, 8, 9}), "-T-");
  Show("<a href=T>口<image=none.1/></a>口口");
  // The unknown image leaves the link an ordinary one, which its character still opens.
  EXPECT_EQ(Targets({0, 2}), "T-");
  text.UseSimplePointer = false;
  Show("口<a href=T>口</a>口");
  // The colour tag now in the text takes 12 positions, so the link's character moves from 1 to 13;
  // after the closing tag's 8 the last one stands at 22.
  EXPECT_EQ(Targets({0, 13, 22}), "-T-");
}

TEST_F(RichTextTest, AnImagePushesItsLineAsideAndTheNextOnesDown) {
  for (const std::string before : {"图片在", ""}) {
    // Each of these characters takes three bytes in UTF-8.
    const int at = static_cast<int>(before.size() / 3);
    for (const std::string rest : {"", "这里"}) {
      // The 2 stands for the image's place and the line break.
      const int below = at + static_cast<int>(rest.size() / 3) + 2;
      // A plain space is shown first where the image will go, so the comparison gives the image's
      // effect alone: 50 to the right for the rest of its line, and 62 - 32 = 30 down for the next
      // one.
      Show(before + " " + rest + "\n下面一行");
      const Rect next = Quad(at + 1), lower = Quad(below);
      Show(before + "<image=faces.3 width=50 height=62/>" + rest + "\n下面一行");
      EXPECT_EQ(Quad(at + 1).Min(), next.Min() + Vec2(50, 0));
      EXPECT_EQ(Quad(below).Min(), lower.Min() - Vec2(0, 62 - LineRoom));
      ASSERT_EQ(Images().size(), 1U);
      EXPECT_EQ(Images()[0]->GetNode().LocalPosition(), Vec3(Quad(at).Center(), 0));
      EXPECT_EQ(Images()[0]->GetSprite(), gold);
      if (at > 0) Snapshot("rich_image");
    }
  }
}

TEST_F(RichTextTest, ALinkWithAnImageIsOnlyThatImage) {
  Show("<a href=T>口<image=faces.3/></a>口");
  // Once the image is found, the character in the same link no longer answers.
  EXPECT_EQ(Targets({0, 1, 2}), "-T-");
}

TEST_F(RichTextTest, WhatIsTruncatedHasNoImageAndNoBox) {
  Show("口\n<image=faces.3/><a href=T>口</a>");
  text.SetStyle(&TextStyle::overflow, Overflow::Truncate);
  // Leaves room for one line of 32 but not for a second, so the image and the link on the second
  // line are cut off.
  text.GetNode().SetSize({300, 50});
  Step(2);
  EXPECT_THAT(Images(), IsEmpty());
  EXPECT_THAT(text.Infos().hrefInfos.at(0).boxes, IsEmpty());
}

TEST_F(RichTextTest, ReportsThePointerOverItsLinks) {
  text.OnHrefMouseEnter().Subscribe([this](const std::string& target, Vec2) { heard.push_back("+" + target); });
  text.OnHrefMouseExit().Subscribe([this](const std::string& target, Vec2) { heard.push_back("-" + target); });
  text.OnMouseEnter.Subscribe([this] { heard.push_back("in"); });
  text.OnMouseLeave.Subscribe([this] { heard.push_back("out"); });
  Show("<a href=T>口口</a><a href=U>口</a>口");
  for (const Vec2 point : {PointOf(0), PointOf(1), PointOf(2), PointOf(3), PointOf(0), Vec2(1)}) {
    PointerMove(point);
    Step(2);
  }
  // The move from the first to the second character of T reports nothing. Passing straight from T
  // to U reports the new link without an exit for the old one; exits come when the pointer reaches
  // plain text or leaves the control.
  EXPECT_THAT(heard, ElementsAre("in", "+T", "+U", "-U", "+T", "-T", "out"));
}

TEST_F(RichTextTest, SizesItselfToItsContentAndComesToRest) {
  Screen::Instance().Resize(411, 731);
  text.AutoSize = text.solidVertical = true;
  Show("<a href=T>口口</a>and more");
  EXPECT_NEAR(text.GetNode().Size().x, text.CurrentMesh().Bounds().width + LineRoom, 0.1F);
  // With solidVertical the height stays as set while the width follows the content.
  EXPECT_EQ(text.GetNode().Size().y, 400);
  // Clears the mark so that the five frames show whether the size still feeds back into itself.
  text.GetNode().ClearChanged();
  Step(5);
  EXPECT_FALSE(text.GetNode().HasChanged());

  Show("<a href=T>口口</a>");
  // The wish is the bare width of two characters at size 30, without the extra that the fitted
  // width includes.
  EXPECT_EQ(text.Wish(Axis::Horizontal).preferred, 60);
}

TEST_F(RichTextTest, DownloadsAnAddressOnceForAllItsImages) {
  HttpServer server;
  server.Reply("/a.png", {Gold.EncodePng()});
  // Holds the answer back, so the state before the picture's arrival can be seen: the image nodes
  // exist but have no size.
  server.Hold();
  Show(fmt::format("<image=url:{0} /><image=url:{0} width=32/>", server.Url("/a.png")));
  EXPECT_EQ(Images().at(1)->GetNode().Size(), Vec2(0));
  server.Release();
  ASSERT_TRUE(StepUntil([&] { return Images().at(0)->GetNode().Size() == Vec2(64, 32); }));
  EXPECT_EQ(Images().at(1)->GetNode().Size(), Vec2(32, 16));
  EXPECT_EQ(server.Requests().size(), 1U);
  // The text must not leave a listener of its own behind once the pictures are there.
  EXPECT_FALSE(text.LoadImageOverAction.HasListeners());
}

TEST_F(RichTextTest, RetriesAFailedDownloadOnlyAfterFiveSeconds) {
  HttpServer server;
  int loads = 0;
  text.LoadImageOverAction.Subscribe([&] { ++loads; });
  text.SetText("<image=url:" + server.Url("/a.png") + " />");
  ASSERT_TRUE(StepUntil([&] { return loads == 1; }));
  // From here on a request would succeed, so only the waiting time can hold the picture back.
  server.Reply("/a.png", {Gold.EncodePng()});
  // Stops just short of the five seconds. Frames spent waiting for an answer do not count towards
  // this limit.
  EXPECT_FALSE(StepUntil([&] { return loads > 1; }, 4.8F));
  EXPECT_EQ(server.Requests().size(), 1U);
  EXPECT_TRUE(StepUntil([&] { return Images().at(0)->GetSprite() != nullptr; }));
}

TEST_F(RichTextTest, AsksItsLoaderHookAndAgainIfItWasHiddenMeanwhile) {
  const auto reader = std::make_shared<SpriteReader>();
  text.OnLoadSpriteReader.Subscribe([&](const std::string& url) {
    heard.push_back(url);
    return url == "a" ? reader : nullptr;
  });
  Show("<image=url:a /><image=url:never />");
  text.GetNode().SetActive(false);
  text.GetNode().SetActive(true);
  Step(2);
  reader->Sprite = gold;
  // Answering false ends the wait, and the image then takes the sprite.
  reader->m_Predicate = [] { return false; };
  Step(4);
  // The reader still pending when the text was hidden is asked for again. The address for which
  // the hook gave null is not.
  EXPECT_THAT(heard, ElementsAre("a", "never", "a"));
  EXPECT_EQ(Images().at(0)->GetSprite(), gold);
}

}  // namespace
