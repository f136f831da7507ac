#include "engine/ui/visual.h"

#include <cmath>
#include <deque>

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/long_list.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

// What the masks above a node leave of the screen, in pixels: a convex area and the upright rectangle around it.
struct Opening {
  // Narrows it to `rect` as `toScreen` places it.
  void Narrow(const Mat4& toScreen, const Rect& rect) {
    bounds = bounds.Intersection(TransformedBounds(toScreen, rect));
    const Vec2 center = toScreen * glm::vec4(rect.Center(), 0, 1);
    const Vec2 right = Vec2(toScreen[0]) * rect.width / 2.0F, up = Vec2(toScreen[1]) * rect.height / 2.0F;
    for (const auto& [along, outwards] : {std::pair(right, up), {right, -up}, {up, right}, {up, -right}}) {
      Vec2 inwards(along.y, -along.x);
      if (glm::dot(inwards, outwards) > 0) inwards = -inwards;
      sides.push_back({inwards, glm::dot(inwards, center + outwards)});
    }
  }

  bool Contains(Vec2 point) const {
    return std::ranges::all_of(sides, [point](const HalfPlane& side) { return side.Depth(point) >= 0; });
  }
  bool Contains(const Rect& rect) const {
    return Contains(rect.Min()) && Contains(rect.Max()) && Contains(Vec2(rect.x, rect.Max().y)) &&
           Contains(Vec2(rect.Max().x, rect.y));
  }

  Rect bounds;
  std::vector<HalfPlane> sides;
};

// What a node inherits from the canvases, groups and masks on and above it.
struct Surroundings {
  const Mat4* worldToScreen = nullptr;  // Null where no camera of this picture looks.
  const Opening* opening = nullptr;
  const Canvas* root = nullptr;
  std::pair<bool, int> order;  // Overlay or not, then the sort order.
  float alpha = 1;
  bool catchesPointer = true;
};

struct PlacedGraphic {
  Graphic* graphic;
  Surroundings around;
  bool shown;
};

// Lists the running graphics of one picture in drawing order, for drawing and for ray casts alike.
class SceneWalk {
 public:
  SceneWalk(const Camera* offScreen, bool skipsTransparent)
      : offScreen_(offScreen), skipsTransparent_(skipsTransparent) {
    const Rect picture = Rect::FromCorners({0, 0}, offScreen ? offScreen->PixelSize() : Screen::Instance().Size());
    Opening& whole = openings_.emplace_back(Opening{.bounds = picture});
    whole.Narrow(Mat4(1), picture);

    const Camera* worldCamera = offScreen ? offScreen : Camera::Main();
    const Surroundings world{.worldToScreen = worldCamera ? View(worldCamera) : nullptr, .opening = &whole};
    for (const Node* root : Scene::Instance().Roots()) Visit(*root, world);

    const auto order = [](const PlacedGraphic& placed) { return placed.around.order; };
    if (!std::ranges::is_sorted(graphics, {}, order)) std::ranges::stable_sort(graphics, {}, order);
  }

  std::vector<PlacedGraphic> graphics;

 private:
  void Visit(const Node& node, Surroundings around) {
    if (!node.IsActiveInHierarchy()) return;
    Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    const LongList* list = nullptr;
    for (const auto& component : node.Components()) {
      Visual* visual = component->AsVisual();
      if (!visual || !visual->IsRunning()) continue;
      switch (visual->GetRole()) {
        case Visual::Role::Graphic: graphic = static_cast<Graphic*>(visual); break;
        case Visual::Role::Mask: mask = static_cast<Mask*>(visual); break;
        case Visual::Role::LongList: list = static_cast<LongList*>(visual); break;
        case Visual::Role::Canvas: Enter(static_cast<Canvas&>(*visual), around); break;
        case Visual::Role::AlphaGroup: Enter(static_cast<AlphaGroup&>(*visual), around); break;
      }
    }
    if (skipsTransparent_ && around.alpha <= 0) return;

    if (!around.worldToScreen) return VisitChildren(node, around);
    if (!mask) {
      if (graphic) graphics.push_back({graphic, around, true});
      return list ? VisitInSight(node, around, list->axis) : VisitChildren(node, around);
    }
    const Mat4 toScreen = *around.worldToScreen * node.WorldMatrix();
    // Before the opening is copied: in a long list nearly every section is out of sight.
    if (mask->skipsUnseen &&
        around.opening->bounds.Intersection(TransformedBounds(toScreen, node.LocalRect())).IsEmpty()) {
      if (graphic && !graphic->StaysInRect()) graphics.push_back({graphic, around, mask->ShowsGraphic()});
      return;
    }
    if (graphic) graphics.push_back({graphic, around, mask->ShowsGraphic()});
    Opening& narrowed = openings_.emplace_back(*around.opening);
    narrowed.Narrow(toScreen, node.LocalRect());
    around.opening = &narrowed;
    return list ? VisitInSight(node, around, list->axis) : VisitChildren(node, around);
  }

  void VisitChildren(const Node& node, const Surroundings& around) {
    for (const Node* child : node.Children()) Visit(*child, around);
  }

  // The children of a long list that meet the opening along its axis: a binary search for the first, then on to the
  // first that lies beyond. Only those are looked at, and only their matrices are worked out.
  void VisitInSight(const Node& node, const Surroundings& around, Axis axis) {
    const Mat4& worldToScreen = *around.worldToScreen;
    // On screen, the way in which the list runs. A list scaled to nothing runs nowhere, and shows nothing either way.
    const Vec2 onwards =
        worldToScreen * node.WorldMatrix() * glm::vec4(axis == Axis::Vertical ? Vec2(0, -1) : Vec2(1, 0), 0, 0);
    const auto span = [onwards](const Rect& rect) {
      const float a = glm::dot(rect.Min(), onwards), b = glm::dot(rect.Max(), onwards);
      const float c = glm::dot(Vec2(rect.x, rect.Max().y), onwards), d = glm::dot(Vec2(rect.Max().x, rect.y), onwards);
      return std::pair(std::min({a, b, c, d}), std::max({a, b, c, d}));
    };
    const auto [openingStart, openingEnd] = span(around.opening->bounds);
    // Negative for a child wholly before the opening, positive for one wholly beyond it; touching is not meeting.
    const auto side = [&](const Node& child) {
      const auto [start, end] = span(TransformedBounds(worldToScreen * child.WorldMatrix(), child.LocalRect()));
      return end <= openingStart ? -1 : start >= openingEnd ? 1 : 0;
    };

    const std::vector<Node*>& children = node.Children();
    // Every active child before `low` is wholly before the opening, and none at or after `high` is.
    std::size_t low = 0, high = children.size();
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      std::size_t probe = middle;
      while (probe < high && !children[probe]->IsActiveInHierarchy()) ++probe;
      if (probe < high && side(*children[probe]) < 0) {
        low = probe + 1;
      } else {
        high = middle;
      }
    }
    for (std::size_t i = low; i < children.size(); ++i) {
      const Node& child = *children[i];
      if (!child.IsActiveInHierarchy()) continue;
      if (side(child) > 0) return;
      Visit(child, around);
    }
  }

  void Enter(const Canvas& canvas, Surroundings& around) {
    if (!around.root) {
      const Camera* camera = canvas.GetCamera();
      const bool inThisPicture = offScreen_ ? camera == offScreen_ : !camera || !camera->target;
      around.root = &canvas;
      around.worldToScreen = inThisPicture ? View(camera) : nullptr;
      around.order.first = !camera;
    }
    if (!canvas.SortOrder()) return;
    around.order.second = *canvas.SortOrder();
    around.opening = &openings_.front();
  }

  static void Enter(const AlphaGroup& group, Surroundings& around) {
    around.alpha *= group.Alpha();
    around.catchesPointer &= group.catchesPointer;
  }

  const Mat4* View(const Camera* camera) {
    return &views_.emplace_back(camera ? camera->WorldToScreenMatrix() : Mat4(1));
  }

  const Camera* offScreen_;
  bool skipsTransparent_;
  std::deque<Mat4> views_;
  std::deque<Opening> openings_;
};

// Judged by the first triangle, which for a nine-slice picture is a corner that does not stretch.
int HalvingsFor(const Texture* texture, std::span<const Vertex> onScreen) {
  constexpr int MostHalvings = 3;
  constexpr float JustUnderTwo = 1.95F;
  if (!texture || !texture->IsPacked() || onScreen.size() < 3) return 0;
  const auto texelsPerPixel = [&](const Vertex& a, const Vertex& b) {
    return glm::length((a.uv - b.uv) * texture->Size()) / glm::distance(Vec2(a.position), Vec2(b.position));
  };
  float density = std::min(texelsPerPixel(onScreen[0], onScreen[1]), texelsPerPixel(onScreen[1], onScreen[2]));
  int halvings = 0;
  for (; density >= JustUnderTwo && halvings < MostHalvings; density /= 2) ++halvings;
  return halvings;
}

class Painter {
 public:
  explicit Painter(DrawList* list) : list_(list) {}

  void Paint(const PlacedGraphic& placed) {
    Graphic& graphic = *placed.graphic;
    if (!placed.shown || !graphic.IsRunning()) return;
    if (!graphic.StaysInRect()) graphic.CurrentMesh();
    const Opening& opening = *placed.around.opening;
    Mat4 toScreen = *placed.around.worldToScreen * graphic.MeshToWorld();
    if (opening.bounds.IsEmpty() || !opening.bounds.Overlaps(graphic.BoundsAfter(toScreen))) return;

    const Mesh& mesh = graphic.CurrentMesh();
    const Color tint = graphic.Tint() * Color::White().WithAlpha(placed.around.alpha);
    const auto isSeen = [](const Vertex& vertex) { return vertex.color.a > 0; };
    if (!list_ || tint.a <= 0 || std::ranges::none_of(mesh.vertices, isSeen)) return;

    if (graphic.SnapsToPixels()) toScreen[3] = glm::round(toScreen[3]);
    placed_.assign(mesh.vertices.begin(), mesh.vertices.end() - std::ssize(mesh.vertices) % 3);
    for (Vertex& vertex : placed_) vertex.position = toScreen * glm::vec4(vertex.position, 1);
    const bool whole = opening.Contains(graphic.BoundsAfter(toScreen));
    list_->Add(whole ? placed_ : Clipped(opening), mesh.texture, HalvingsFor(mesh.texture.get(), placed_), tint);
  }

 private:
  const std::vector<Vertex>& Clipped(const Opening& opening) {
    clipped_.clear();
    for (std::size_t i = 0; i < placed_.size(); i += 3) {
      ClipTriangle(std::span(placed_).subspan(i).first<3>(), opening.sides, clipped_);
    }
    return clipped_;
  }

  DrawList* list_;
  std::vector<Vertex> placed_, clipped_;
};

}  // namespace

void Visual::OnEnable() { Redraw(); }

void Visual::OnDisable() { Scene::Instance().RequestRedraw(); }

void Visual::Redraw() const {
  if (IsRunning()) Scene::Instance().RequestRedraw();
}

std::vector<Graphic*> RayCast(Vec2 screenPoint) {
  std::vector<Graphic*> hits;
  const SceneWalk walk(nullptr, false);
  for (const auto& [graphic, around, shown] : walk.graphics) {
    if (!graphic->catchesPointer || !around.catchesPointer || !around.opening->Contains(screenPoint)) continue;
    const Node& node = graphic->GetNode();
    const glm::vec4 origin = *around.worldToScreen * node.WorldMatrix()[3];
    // A node scaled to nothing has no inverse; the NaN that comes of it lies in no rectangle.
    const Vec2 local =
        glm::inverse(glm::mat2(*around.worldToScreen * node.WorldMatrix())) * (screenPoint - Vec2(origin));
    if (around.opening->bounds.Contains(screenPoint) && node.LocalRect().Contains(local)) hits.push_back(graphic);
  }
  std::ranges::reverse(hits);
  return hits;
}

void PrepareTexturesInView() {
  const SceneWalk walk(nullptr, true);
  for (const PlacedGraphic& placed : walk.graphics) {
    const auto* image = dynamic_cast<const Image*>(placed.graphic);
    if (placed.shown && image && image->GetSprite()) image->GetSprite()->texture->Prepare();
  }
}

void DrawScene(const Camera* offScreen, DrawList* list) {
  if (list) list->Clear();
  Painter painter(list);
  const SceneWalk walk(offScreen, true);
  for (const PlacedGraphic& placed : walk.graphics) painter.Paint(placed);
}

}  // namespace engine
