/*
 * Checks two kinds of UI geometry: grids that fill rows or columns of fixed thickness evenly, and
 * an image stretched over a net of points. Both are built from nodes in code and compared by exact
 * corners, sizes and mesh bounds after a layout step or a mesh rebuild. Two of the tests also take
 * snapshots, for which their pieces are laid out side by side.
 */
#include "engine/core/random.h"
#include "engine/ui/layout/size_fitter.h"
#include "support/pictures.h"
#include "support/shell.h"
#include "ui_anim/effects/ui_image_skew.h"
#include "ui_anim/layout/auto_fix_grid.h"

namespace {

using namespace engine;
using Corvane::UIOverride::Image::UIImageSkew;
using Corvane::UIOverride::LayoutGroup::AutoFixHeightGridLayoutGroup;
using Corvane::UIOverride::LayoutGroup::AutoFixWidthGridLayoutGroup;

Node& Box(Node& parent, Vec2 size, std::uint32_t rgb = 0xB3261E) {
  Node& node = parent.AddChild();
  node.SetSize(size);
  node.Add<Image>().SetColor(Color::Rgb(rgb));
  return node;
}

// Rightwards and downwards from the parent's upper left.
std::vector<Vec2> Corners(const Node& parent) {
  std::vector<Vec2> corners;
  // Offsets grow upwards, so the upper edge is negated to count downwards. Reading edges instead
  // of positions keeps the pivot out of the result.
  for (const Node* child : parent.Children()) corners.emplace_back(child->OffsetMin().x, -child->OffsetMax().y);
  return corners;
}

using AutoFixGridTest = test::EngineTest;

TEST_F(AutoFixGridTest, AChildJoinsTheRowThatLagsOrElseTheFirst) {
  struct Case {
    float height, meanError;
    std::vector<Vec2> corners;
    float width;
  };
  // Rows are 100 high with gaps of 10, so three need 5 + 3 × 100 + 2 × 10 + 5 = 330, and at 329
  // only two fit. After the first child the two rows are filled to 200 and 0, so the second row is
  // 100 behind their mean: more than a MeanError of 20, but not more than 100, which sends the
  // next child to the first row again. A wall of 50 is too low for any row and still gets one.
  const Case cases[] = {
      {330, 20, {{5, 5}, {5, 115}, {5, 225}}, 210},
      {329, 20, {{5, 5}, {5, 115}, {205, 5}}, 410},
      {329, 100, {{5, 5}, {205, 5}, {5, 115}}, 410},
      {50, 20, {{5, 5}, {205, 5}, {405, 5}}, 610},
  };
  for (const Case& each : cases) {
    Node& wall = Box(Node::Create(), {0, each.height});
    auto& grid = wall.Add<AutoFixHeightGridLayoutGroup>();
    grid.SetPadding(5);
    grid.Spacing = {0, 10};
    grid.MeanError = each.meanError;
    wall.Add<SizeFitter>().SetFits(true, true);
    // Different pivots, to show that a child's place does not depend on its own.
    for (const float pivot : {0.5F, 1.0F, 0.0F}) Box(wall, {200, 80}).SetPivot(Vec2(pivot));
    Step();
    EXPECT_EQ(Corners(wall), each.corners);
    EXPECT_EQ(wall.Size(), Vec2(each.width, each.height));
  }
}

TEST_F(AutoFixGridTest, RowsWithoutHeightDoNotGoOnForEver) {
  Node& wall = Box(Node::Create(), {0, 300});
  // Any number of rows without height or gap would fit into 300, so the count needs a bound of its
  // own.
  wall.Add<AutoFixHeightGridLayoutGroup>().FixHeight = 0;
  Box(wall, {200, 80});
  Step();
  EXPECT_EQ(Corners(wall), std::vector{Vec2(0)});
}

TEST_F(AutoFixGridTest, BothWallsStayEven) {
  Node& canvas = test::MakeCanvas();
  // The fixed sides are chosen to fit exactly: 340 holds three rows of 100 with two gaps and the
  // padding, 560 holds five columns with four gaps.
  Node &rows = Box(canvas, {0, 340}, 0xFBF1DC), &columns = Box(canvas, {560, 0}, 0xFBF1DC);
  rows.Pin(Align::TopLeft, {20, -20});
  columns.Pin(Align::TopLeft, {20, -400});
  rows.Add<AutoFixHeightGridLayoutGroup>().Spacing = columns.Add<AutoFixWidthGridLayoutGroup>().Spacing = {10, 10};
  for (Node* wall : {&rows, &columns}) {
    wall->Get<LayoutGroup>()->SetPadding(10);
    wall->Add<SizeFitter>().SetFits(true, true);
  }
  // The shell's fixed seed makes these sizes the same in each run, as the snapshot needs.
  for (int i = 0; i < 12; ++i) Box(rows, {Random::Shared().Int(50, 180), 100});
  for (int i = 0; i < 24; ++i) Box(columns, {100, Random::Shared().Int(50, 180)}, 0x6B4226);
  Step();
  test::Snapshot("auto_fix_grids");

  std::map<float, float> ends;
  // Later children overwrite earlier ones with the same x, which leaves the lowest end in each
  // column. The 10 is the gap that the grid counts after a child.
  for (const Node* child : columns.Children()) ends[child->OffsetMin().x] = 10 - child->OffsetMin().y;
  ASSERT_EQ(ends.size(), 5U);
  // With the lower padding of 10 added, the longest column comes to exactly the wall's height. The
  // range thus lets a column end up to 240 short of it, with half a unit for rounding.
  for (const auto& [x, end] : ends) EXPECT_NEAR(end + 10, columns.Size().y - 120, 120.5) << x;
}

class SkewTest : public test::EngineTest {
 protected:
  // A chequered roof of 3 × 3 points, 200 wide and high.
  UIImageSkew& MakeSkew() {
    Picture picture(64, 64);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        picture.At(x, y) = Color32::From(Color::Rgb((x / 8 + y / 8) % 2 ? 0xE8B04A : y < 32 ? 0x6B4226 : 0xB3261E));
      }
    }
    Node& node = canvas.AddChild();
    // Much smaller than the net of points, so bounds of 200 can only have come from the points.
    node.SetSize({10, 10});
    auto& skew = node.Add<UIImageSkew>();
    skew.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(picture)));
    skew.WidthCount = skew.HeightCount = 3;
    // Points run up each column before going on to the next, and the middle column is raised by
    // 40: point 4 is (100, 120). The sides span 0 to 160 and the middle 40 to 200.
    for (int i = 0; i < 9; ++i) skew.AllPoint.emplace_back(i / 3 * 100, i % 3 * 80 + (i / 3 == 1 ? 40 : 0));
    return skew;
  }

  Node& canvas = test::MakeCanvas();
};

TEST_F(SkewTest, AFillCutsTheGridAndItsTexture) {
  using enum Image::Fill;
  struct Case {
    Image::Fill fill;
    bool reversed;
    float amount;
    int cells;
    Rect bounds, uv;
  };
  // Three by three points make four cells, and a cell that is cut away entirely adds no quad.
  // Horizontal 0.75 halves the right-hand cells at x = 150. Reversed 0.25 keeps x from 150 to 200,
  // where the sloping upper edge has come down from 200 to 180. Without a fill, or with a radial
  // one, the amount changes nothing.
  const Case cases[] = {
      {None, false, 0.25F, 4, {0, 0, 200, 200}, {0, 0, 1, 1}},
      {Radial, false, 0.25F, 4, {0, 0, 200, 200}, {0, 0, 1, 1}},
      {Horizontal, false, 0.75F, 4, {0, 0, 150, 200}, {0, 0, 0.75F, 1}},
      {Horizontal, false, 0.5F, 2, {0, 0, 100, 200}, {0, 0, 0.5F, 1}},
      {Horizontal, true, 0.25F, 2, {150, 0, 50, 180}, {0.75F, 0, 0.25F, 1}},
      {Vertical, false, 0.25F, 2, {0, 0, 200, 80}, {0, 0, 1, 0.25F}},
      {Vertical, true, 0.75F, 4, {0, 40, 200, 160}, {0, 0.25F, 1, 0.75F}},
  };
  for (int i = 0; const Case& each : cases) {
    UIImageSkew& skew = MakeSkew();
    // Three to a row, so that the snapshot shows them all apart.
    skew.GetNode().SetAnchoredPosition({i % 3 * 230 - 330, 380 - i / 3 * 240});
    skew.SetFill(each.fill, each.reversed);
    skew.SetFillAmount(each.amount);
    Mesh mesh = skew.CurrentMesh();
    SCOPED_TRACE(i++);
    EXPECT_EQ(std::ssize(mesh.vertices), each.cells * Mesh::QuadVertices);
    EXPECT_EQ(mesh.Bounds(), each.bounds);
    // Puts the texture coordinates in place of the positions, so that Bounds measures the part of
    // the texture in use.
    for (Vertex& vertex : mesh.vertices) vertex.position = {vertex.uv, 0};
    EXPECT_EQ(mesh.Bounds(), each.uv);
  }
  test::Snapshot("skewed_images");

  UIImageSkew& empty = MakeSkew();
  empty.SetFill(Horizontal);
  empty.SetFillAmount(0);
  EXPECT_TRUE(empty.CurrentMesh().vertices.empty());
}

TEST_F(SkewTest, AnUnusableGridDrawsThePlainImage) {
  // The net has nine points. 2 × 4 does not match that; 9 × 1 does but encloses no cell; -3 × -3
  // also gives nine, so the signs must be looked at too; and 65536 × 65536 does not fit into 32
  // bits.
  for (const auto& [columns, rows] : {std::pair(2, 4), {9, 1}, {-3, -3}, {65536, 65536}}) {
    UIImageSkew& skew = MakeSkew();
    skew.WidthCount = columns;
    skew.HeightCount = rows;
    EXPECT_EQ(skew.CurrentMesh().Bounds(), skew.GetNode().LocalRect());
  }
}

}  // namespace
