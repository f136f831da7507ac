#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/assets/archive.h"
#include "engine/assets/bundle.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/frame_damage.h"
#include "engine/input/input.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/long_list.h"
#include "engine/ui/mask.h"
#include "support/pictures.h"
#include "support/shell.h"

namespace {

using namespace engine;
using testing::ElementsAre;

constexpr Color Red{1, 0, 0}, Blue{0, 0, 1};

class DrawingTest : public test::EngineTest {
 protected:
  DrawingTest() { Screen::Instance().Resize(180, 320); }

  static Image& Box(Node& parent, Vec2 size, Color color) {
    Image& image = parent.AddChild().Add<Image>();
    image.GetNode().SetSize(size);
    image.SetColor(color);
    return image;
  }

  // Points are in canvas units from the centre.
  Vec2 OnScreen(Vec2 point) const { return WorldToScreen(Canvas::CameraOf(canvas), canvas.ToWorld({point, 0})); }
  std::string ColorAt(Vec2 point) const {
    const glm::ivec2 pixel = OnScreen(point);
    return Screen::Instance().Capture().At(pixel.x, pixel.y).ToColor().ToHex().substr(0, 6);
  }

  Node& canvas = test::MakeCanvas();
};

TEST_F(DrawingTest, TheCanvasFitsAnyWindowShapeInFrontOfItsCamera) {
  EXPECT_NEAR(canvas.WorldBounds().height, 10, 1e-4);
  Screen::Instance().Resize(1000, 640);
  EXPECT_EQ(canvas.Size(), Vec2(2000, 1280));
  const Rect area = Screen::AreaOf(Box(canvas, {200, 100}, Red).GetNode());
  EXPECT_LT(glm::distance(area.Min(), Vec2(450, 295)) + glm::distance(area.Size(), Vec2(100, 50)), 1e-2);
}

TEST_F(DrawingTest, ATurnedMaskCutsBothThePictureAndThePointer) {
  Node& mask = Box(canvas, {200, 200}, Blue).GetNode();
  mask.Add<Mask>().SetShowsGraphic(false);
  mask.SetLocalRotation(FromEuler({0, 0, 45}));
  mask.Add<AlphaGroup>().SetAlpha(0.5F);
  Image& inner = Box(mask, {600, 600}, Red);

  EXPECT_EQ(ColorAt({0, 0}), "FF7F7F");  // On the seam of the triangles, which must not blend twice.
  EXPECT_EQ(ColorAt({125, 0}), "FF7F7F");
  EXPECT_EQ(ColorAt({90, 90}), "FFFFFF");
  EXPECT_THAT(RayCast(OnScreen({125, 0})), ElementsAre(&inner, mask.Get<Image>()));
  EXPECT_THAT(RayCast(OnScreen({90, 90})), ElementsAre());

  // A sort order of its own lifts it out of the mask and over later siblings.
  Image& cover = Box(canvas, {720, 1280}, Blue);
  inner.GetNode().Add<Canvas>().SetSortOrder(1);
  EXPECT_EQ(ColorAt({90, 90}), "80007F");
  mask.Get<AlphaGroup>()->catchesPointer = false;
  EXPECT_THAT(RayCast(OnScreen({0, 0})), ElementsAre(&cover));
}

TEST_F(DrawingTest, ASectionOutOfSightIsSkippedWholeAndComesBack) {
  Node& section = Box(canvas, {200, 200}, Blue).GetNode();
  section.Add<Mask>().skipsUnseen = true;
  // With an order of its own it would escape the mask, so only skipping can hide it.
  Box(section, {4000, 200}, Red).GetNode().Add<Canvas>().SetSortOrder(1);
  section.SetAnchoredPosition({1000, 0});
  EXPECT_EQ(ColorAt({0, 0}), "FFFFFF");
  section.SetAnchoredPosition({400, 0});
  EXPECT_EQ(ColorAt({0, 0}), "FF0000");
}

// Each row holds a part with an order of its own, which escapes the window's mask: only passing the row by hides it.
TEST_F(DrawingTest, ALongListLooksOnlyAtTheRowsInSightAndFindsThemAgainWhenItScrolls) {
  constexpr float RowHeight = 100;
  Node& window = canvas.AddChild();
  window.SetSize({200, RowHeight});
  window.Add<Mask>();
  Node& list = window.AddChild();
  list.Add<LongList>();
  for (int i = 0; i < 60; ++i) {
    Node& row = list.AddChild();
    row.SetSize({200, RowHeight});
    row.SetAnchoredPosition({0, -RowHeight * static_cast<float>(i)});
    Box(row, {200, RowHeight}, i % 2 ? Red : Blue).GetNode().Add<Canvas>().SetSortOrder(1);
    // Left out of the list, and lying anywhere, in the window too.
    if (i % 7 == 3) row.SetActive(false), row.SetAnchoredPosition({0, 0});
  }
  const auto seen = [&] { return ColorAt({0, RowHeight}) + ColorAt({0, 0}) + ColorAt({0, -RowHeight}); };

  EXPECT_EQ(seen(), "FFFFFF0000FFFFFFFF");
  EXPECT_THAT(RayCast(OnScreen({0, -RowHeight})), ElementsAre());
  list.SetAnchoredPosition({0, RowHeight * 37});
  EXPECT_EQ(seen(), "FFFFFFFF0000FFFFFF");
  list.SetAnchoredPosition({0, RowHeight * 56.5F});  // Halves of two rows.
  EXPECT_EQ(ColorAt({0, 25}) + ColorAt({0, -25}), "0000FFFF0000");
  list.SetAnchoredPosition({0, RowHeight * 80});
  EXPECT_EQ(seen(), "FFFFFFFFFFFFFFFFFF");

  // Without the mark every row is looked at, and those out of sight show through.
  list.SetAnchoredPosition({0, RowHeight * 37});
  list.Get<LongList>()->SetEnabled(false);
  EXPECT_EQ(seen(), "0000FFFF0000FFFFFF");
}

TEST_F(DrawingTest, SlicesKeepTheirBorderAndFillsShowTheirShare) {
  Picture art(30, 30, Color32::From(Blue));
  for (int i = 0; i < 300; ++i) art.At(i % 30, 29 - i / 30) = Color32::From(Red);
  const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(*Picture::Decode(art.EncodePng())), 0.25F);
  sprite->border = 48;
  Image& image = Box(canvas, {400, 400}, Color::White());
  image.SetSprite(sprite);
  EXPECT_EQ(ColorAt({0, 180}) + ColorAt({0, 140}), "FF00000000FF");

  const std::tuple<Image::Fill, bool, float, const char*> cases[] = {{Image::Fill::Horizontal, false, 0.5F, "..##"},
                                                                     {Image::Fill::Vertical, true, 0.5F, "#..#"},
                                                                     {Image::Fill::Radial, false, 0.25F, "#..."},
                                                                     {Image::Fill::Radial, true, 0.75F, ".###"}};
  for (const auto& [fill, reversed, amount, clockwiseQuarters] : cases) {
    image.SetFill(fill, reversed);
    image.SetFillAmount(amount);
    std::string seen;
    for (const Vec2 point : {Vec2(90, 90), {90, -90}, {-90, -90}, {-90, 90}})
      seen += ColorAt(point) == "FFFFFF" ? '.' : '#';
    EXPECT_EQ(seen, clockwiseQuarters);
  }
}

TEST_F(DrawingTest, OnlyAFrameThatChangedIsDrawnAndAbsurdSizesAreHarmless) {
  test::FrameCountingDisplay display;
  Screen::Instance().Attach(&display);
  Node& box = Box(canvas, {100, 100}, Red).GetNode();
  Step(5);
  box.SetAnchoredPosition({0, 0});
  Step(5);
  EXPECT_EQ(display.frames, 1);
  box.SetAnchoredPosition({1, 0});
  Step(5);
  EXPECT_EQ(display.frames, 2);
  Screen::Instance().Attach(nullptr);

  for (const float size : {1e30F, -5.0F, NAN, INFINITY}) {
    box.SetSize(Vec2(size));
    EXPECT_EQ(Screen::Instance().Capture().Width(), 180);
  }
  EXPECT_EQ(Picture::Decode(Picture(4, 4).EncodePng().substr(0, 40)), std::nullopt);
}

// Each change is drawn over the picture of the frame before, only where the damage says, and must come out as the new
// frame drawn whole; a change in one place must damage little more than that place.
TEST_F(DrawingTest, AFrameDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
  Picture art(8, 8, Color32::From(Blue));
  const auto texture = std::make_shared<Texture>(art);
  Image& still = Box(canvas, {300, 300}, Color::White());
  still.SetSprite(std::make_shared<Sprite>(texture));
  Image& moving = Box(canvas, {100, 100}, Red);
  Image& added = Box(canvas, {60, 60}, Red);
  added.GetNode().SetActive(false);
  Image& cover = Box(canvas, {720, 1280}, Red.WithAlpha(0.25F));
  cover.GetNode().SetActive(false);

  const std::pair<std::function<void()>, float> changes[] = {
      {[] {}, 0},
      {[&] { moving.SetColor(Blue); }, 0.05F},
      {[&] {
         moving.GetNode().SetAnchoredPosition({-200, 300});
       },
       0.1F},
      {[&] { added.GetNode().SetActive(true); }, 0.05F},
      {[&] { moving.GetNode().SetActive(false); }, 0.05F},
      {[&] {
         texture->Edit(Rect{0, 0, 2, 2}).At(1, 1) = Color32::From(Red);
       },
       0.2F},
      {[&] { cover.GetNode().SetActive(true); }, 1},
      {[&] { Screen::Instance().background = Blue; }, 1}};
  for (int i = 0; const auto& [change, mostOfTheScreen] : changes) {
    Step();
    const DrawList shown = Screen::Instance().BuildFrame();
    Picture picture = Screen::Instance().Capture();
    change();
    Step();
    const DrawList& next = Screen::Instance().BuildFrame();
    const std::vector<Rect> damage = FrameDamage::Between(shown, next, Screen::Instance().Size());
    Rasterize(next, picture, damage);
    EXPECT_TRUE(std::ranges::equal(picture.Pixels(), Screen::Instance().Capture().Pixels())) << "change " << i;
    float damaged = 0;
    for (const Rect& area : damage) damaged += area.width * area.height;
    EXPECT_LE(damaged, mostOfTheScreen * 180 * 320) << "change " << i;
    texture->TakeEditedArea();  // As a display does once it has the new pixels.
    ++i;
  }
}

// Twinkles scattered along the top and the bottom of the screen, more of them than a frame has areas, damage two
// strips: the still middle of the screen is not drawn again.
TEST_F(DrawingTest, ScatteredSmallChangesDamageLittleMoreThanThemselves) {
  Box(canvas, {720, 1280}, Blue.WithAlpha(0.5F));
  std::vector<Image*> twinkles;
  constexpr int Twinkles = 12;  // Far enough apart that no two count as one.
  static_assert(Twinkles > FrameDamage::MostAreas);
  for (int i = 0; i < Twinkles; ++i) {
    Image& twinkle = Box(canvas, {20, 20}, Red);
    twinkle.GetNode().SetAnchoredPosition({-300 + 120 * (i / 2), i % 2 ? 600 : -600});
    twinkles.push_back(&twinkle);
  }
  Step();
  const DrawList shown = Screen::Instance().BuildFrame();
  Picture picture = Screen::Instance().Capture();
  for (Image* twinkle : twinkles) twinkle->SetColor(Blue);
  Step();
  const DrawList& next = Screen::Instance().BuildFrame();
  const std::vector<Rect> damage = FrameDamage::Between(shown, next, Screen::Instance().Size());
  Rasterize(next, picture, damage);
  EXPECT_TRUE(std::ranges::equal(picture.Pixels(), Screen::Instance().Capture().Pixels()));
  EXPECT_LE(std::ssize(damage), FrameDamage::MostAreas);
  float damaged = 0;
  for (const Rect& area : damage) damaged += area.width * area.height;
  EXPECT_LE(damaged, 0.2F * 180 * 320);
}

// Unpacked ahead on another thread, a picture gives the very pixels that it gives unpacked when it is drawn.
// A batch that is one upright opaque rectangle hides what lies wholly inside it before it, and nothing else.
TEST(HiddenBatchesTest, AnOpaqueUprightRectangleHidesOnlyWhatLiesInsideItBelow) {
  // Neighbours of one texture would make one batch.
  const auto opaque = std::make_shared<Texture>(Picture(2, 2)), clear = std::make_shared<Texture>(Picture(2, 2)),
             other = std::make_shared<Texture>(Picture(2, 2)), top = std::make_shared<Texture>(Picture(2, 2));
  const auto known = [&](const DrawList::Batch& batch) { return batch.texture != clear; };
  const auto rectangle = [](Vec2 low, Vec2 high, float alpha = 1) {
    const Color tint = Color::White().WithAlpha(alpha);
    const std::vector<Vertex> corners = {{Vec3(low, 0), tint, {0, 0}},  {Vec3(high.x, low.y, 0), tint, {1, 0}},
                                         {Vec3(high, 0), tint, {1, 1}}, {Vec3(low, 0), tint, {0, 0}},
                                         {Vec3(high, 0), tint, {1, 1}}, {Vec3(low.x, high.y, 0), tint, {0, 1}}};
    return corners;
  };
  const std::vector<Vertex> turned = {
      {Vec3(50, 0, 0), Color::White(), {0, 0}},   {Vec3(100, 50, 0), Color::White(), {1, 0}},
      {Vec3(50, 100, 0), Color::White(), {1, 1}}, {Vec3(50, 0, 0), Color::White(), {0, 0}},
      {Vec3(50, 100, 0), Color::White(), {1, 1}}, {Vec3(0, 50, 0), Color::White(), {0, 1}}};
  std::vector<Vertex> halfTwice = rectangle({0, 0}, {100, 100});
  std::copy(halfTwice.begin(), halfTwice.begin() + 3, halfTwice.begin() + 3);  // Two triangles, one half empty.

  struct Case {
    const char* name;
    std::vector<Vertex> cover;
    std::shared_ptr<Texture> texture;
    std::vector<bool> hidden;  // The small one inside, the one that reaches out, the cover, and one above it.
  };
  const Case cases[] = {
      {"an opaque picture", rectangle({0, 0}, {100, 100}), opaque, {true, false, false, false}},
      {"a solid colour", rectangle({0, 0}, {100, 100}), nullptr, {true, false, false, false}},
      {"a picture with holes", rectangle({0, 0}, {100, 100}), clear, {false, false, false, false}},
      {"a tint short of opaque", rectangle({0, 0}, {100, 100}, 0.99F), opaque, {false, false, false, false}},
      {"a turned square", turned, opaque, {false, false, false, false}},
      {"two triangles over one half", halfTwice, opaque, {false, false, false, false}},
  };
  for (const Case& each : cases) {
    DrawList list;
    list.Add(rectangle({10, 10}, {40, 40}, 0.5F), clear, 0, Color::White());
    list.Add(rectangle({50, 50}, {120, 90}), other, 0, Color::White());
    list.Add(each.cover, each.texture, 0, Color::White());
    list.Add(rectangle({20, 20}, {30, 30}), top, 0, Color::White());
    EXPECT_EQ(list.HiddenBatches(known), each.hidden) << each.name;
  }
  // A cover that a later one hides hides its own bottom all the same.
  DrawList pages;
  for (const auto& [side, texture] : {std::pair(10.0F, opaque), {50.0F, other}, {100.0F, opaque}})
    pages.Add(rectangle({0, 0}, {side, side}), texture, 0, Color::White());
  EXPECT_EQ(pages.HiddenBatches(known), (std::vector<bool>{true, true, false}));
}

TEST_F(DrawingTest, APictureUnpackedAheadIsTheSameWhenDrawn) {
  Picture art(37, 21);
  for (int i = 0; i < 37 * 21; ++i) {
    art.At(i % 37, i / 37) = Color32(static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 3), 90,
                                     static_cast<std::uint8_t>(i * 5));
  }
  const std::string bundle = Archive::Pack({{"art", AssetKind::Picture, {art.EncodePng()}}});
  for (const int halvings : {0, 1, 3}) {
    const auto plain = Bundle::Open(bundle)->Load<Texture>("art");
    const auto ahead = Bundle::Open(bundle)->Load<Texture>("art");
    ahead->Prepare();
    const Picture expected = plain->ForDrawing(halvings), drawn = ahead->ForDrawing(halvings);
    EXPECT_EQ(drawn.Width(), expected.Width());
    EXPECT_TRUE(std::ranges::equal(drawn.Pixels(), expected.Pixels())) << halvings;
  }
  const auto read = Bundle::Open(bundle)->Load<Texture>("art");
  read->Prepare();
  EXPECT_TRUE(std::ranges::equal(read->Pixels().Pixels(), art.Pixels()));
}

TEST(PictureTest, ACutOffPngIsRefusedWhereverItEnds) {
  constexpr std::size_t AfterTheHeader = 33;
  const std::string optionalChunk("\0\0\0\0teAa\0\0\0\0", 12);
  const std::string png = Picture(4, 4).EncodePng().insert(AfterTheHeader, optionalChunk);
  EXPECT_TRUE(Picture::Decode(png));
  for (std::size_t size = 0; size < png.size(); ++size) EXPECT_FALSE(Picture::Decode(png.substr(0, size))) << size;
}

std::string EncodeJpeg(int width, int height) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  std::vector<char> bytes(1 << 16);
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(IMG_SaveJPG_RW(surface.get(), stream, 0, 90), 0) << SDL_GetError();
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  return {bytes.begin(), bytes.end()};
}

// A few bytes that claim a huge picture must not make the decoder take room for it.
TEST(PictureTest, TheUsualFormatsAreReadButOnlyAtASensibleSize) {
  const std::string jpeg = EncodeJpeg(5, 3);
  const std::string bmp("BM\x3A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\1\0\0\0\1\0\0\0\1\0\x18\0", 30);
  const std::string wholeBmp = bmp + std::string(28, '\0');
  const std::string gif("GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\1\0\1\0\0\2\2D\1\0;", 35);
  for (const auto& [bytes, size] : {std::pair(jpeg, glm::ivec2(5, 3)), {wholeBmp, {1, 1}}, {gif, {1, 1}}}) {
    const std::optional<Picture> picture = Picture::Decode(bytes);
    ASSERT_TRUE(picture) << bytes.substr(0, 3);
    EXPECT_EQ(glm::ivec2(picture->Width(), picture->Height()), size);
  }

  // Four bytes that make two sides of 9216 where a side has two bytes, first the high one or first the low one.
  const auto claiming = [](std::string bytes, std::string_view header, std::size_t at, bool highFirst = true) {
    return bytes.replace(bytes.find(header) + at, 4,
                         highFirst ? std::string("\x24\0\x24\0", 4) : std::string("\0\x24\0\x24", 4));
  };
  const std::string frameHeader("\xFF\xC0\x00\x11\x08", 5);
  const std::string refused[] = {claiming(jpeg, frameHeader, 5),
                                 claiming(Picture(4, 4).EncodePng(), "IHDR", 4),
                                 claiming(wholeBmp, "BM", 18),
                                 claiming(gif, ",", 5, false),
                                 jpeg.substr(0, 20),
                                 gif.substr(0, 20),
                                 "P6\n1 1\n255\n\0\0\0"};
  for (const std::string& bytes : refused) EXPECT_FALSE(Picture::Decode(bytes)) << bytes.substr(0, 3);
}

TEST_F(DrawingTest, ACameraWithATargetDrawsThereInsteadOfOnTheScreen) {
  const auto target = std::make_shared<RenderTarget>(36, 64);
  Canvas::CameraOf(canvas)->target = target;
  Box(canvas, {200, 200}, Red);
  Step();
  EXPECT_EQ(target->picture.At(18, 32), Color32::From(Red));
  EXPECT_EQ(Screen::Instance().Capture().At(90, 160), Color32::From(Color::White()));
}

TEST_F(DrawingTest, KeysDuringACompositionBelongToTheInputMethod) {
  Input& input = Input::Instance();
  input.SetTextEntry(Rect{});
  input.Push(CompositionInput{"cha"});
  Step();
  input.Push(CompositionInput{});
  input.Push(KeyInput{Key::Escape});
  Step();
  EXPECT_FALSE(input.WasPressed(Key::Escape));
  input.Push(KeyInput{Key::Escape});
  Step();
  EXPECT_TRUE(input.WasPressed(Key::Escape));
}

}  // namespace
