// A rich text's frame and its pointer. Stripping, the mesh and the images each have a file of their own.

#include "ui_anim/text/rich_text.h"

#include "engine/ui/image.h"

namespace Corvane::UIOverride::Text {

using namespace engine;

namespace {

constexpr std::string_view HoverJob = "CheckMouseTask";
// Resizing rebuilds the mesh, whose measure may then differ by a rounding error; that must not resize it again.
constexpr float SizeTolerance = 0.01F;

}  // namespace

// The copy of a template has the loads that were in flight, but not the jobs that would finish them.
void RichText::OnCreate() {
  std::erase_if(urlToSpriteDic_, [](const auto& entry) { return !entry.second; });
}

std::optional<Vec2> RichText::AutoSizeWanted() const {
  if (!AutoSize || preferredSize_.x == 0 || preferredSize_.y == 0) return std::nullopt;
  const Vec2 current = GetNode().SizeDelta();
  const Vec2 wanted{solidHorizontal ? current.x : preferredSize_.x, solidVertical ? current.y : preferredSize_.y};
  return glm::distance(current, wanted) > SizeTolerance ? std::optional(wanted) : std::nullopt;
}

bool RichText::AtRest() const { return !rebuildAll_ && !resetImages_ && !AutoSizeWanted(); }

void RichText::OnFrame() {
  if (std::exchange(rebuildAll_, false)) {
    MarkMeshDirty();
    MarkLayoutDirty(GetNode());
  }
  if (std::exchange(resetImages_, false)) ResetImages();
  if (const auto wanted = AutoSizeWanted()) GetNode().SetSizeDelta(*wanted);
}

void RichText::ResetImages() {
  Node& node = GetNode();
  std::vector<Image*> images = node.GetAllInChildren<Image>();
  std::erase(images, node.Get<Image>());
  while (images.size() < infos_.imageInfos.size()) images.push_back(&node.AddChild("Image").Add<Image>());
  for (; images.size() > infos_.imageInfos.size(); images.pop_back()) images.back()->GetNode().DestroyNow();

  for (std::size_t i = 0; i < images.size(); ++i) {
    const ImageInfo& info = *infos_.imageInfos[i];
    Image& image = *images[i];
    image.SetEnabled(info.canDraw);
    image.GetNode().SetAnchors(node.Pivot(), node.Pivot());
    image.GetNode().SetOffsets(info.Area().Min(), info.Area().Max());
    image.SetSprite(info.spriteAssetInfor->sprite);
    image.SetAlpha(image.GetSprite() ? 1 : 0);  // Without a sprite it would be a white box.
  }
}

bool RichText::Takes(const PointerEvent& event) const {
  using enum PointerEvent::Kind;
  return event.kind == Click || event.kind == Enter || event.kind == Exit;
}

void RichText::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Click) {
    if (const auto link = LinkAt(event.position, event.pressCamera.Get())) m_OnHrefClick(link->name);
    OnClick(*this, event);
  } else if (event.kind == PointerEvent::Kind::Enter) {
    hovered_.reset();
    StopJob(HoverJob);
    if (const Ref<Camera> camera = event.hitCamera ? event.hitCamera : event.pressCamera) {
      StartJob(HoverJob, CheckMouseTask(camera));
    }
    OnMouseEnter(*this, event);
  } else {
    StopJob(HoverJob);
    CheckMouseLeaveAction();
    OnMouseLeave(*this, event);
  }
}

std::optional<RichText::HoveredLink> RichText::LinkAt(Vec2 screenPoint, const Camera* camera) const {
  const Vec2 point = ScreenToLocal(GetNode(), camera, screenPoint);
  for (std::size_t i = 0; i < infos_.hrefInfos.size(); ++i) {
    const HrefInfo& link = infos_.hrefInfos[i];
    const auto holdsPoint = [point](const Rect& box) { return box.Contains(point); };
    if (std::ranges::any_of(link.boxes, holdsPoint)) return HoveredLink{i, link.name};
  }
  return std::nullopt;
}

// Looks every second frame. Going straight from one link to another leaves the first without an exit.
Job RichText::CheckMouseTask(Ref<Camera> camera) {
  for (;;) {
    co_await NextFrame();
    const Vec2 mouse = Input::Instance().PointerPosition();
    const std::optional<HoveredLink> link = LinkAt(mouse, camera.Get());
    if (!link) {
      CheckMouseLeaveAction();
    } else if (std::exchange(hovered_, link) != link) {
      m_OnHrefMouseEnter(link->name, mouse);
    }
    co_await NextFrame();
  }
}

void RichText::CheckMouseLeaveAction() {
  if (const auto left = std::exchange(hovered_, std::nullopt)) {
    m_OnHrefMouseExit(left->name, Input::Instance().PointerPosition());
  }
}

}  // namespace Corvane::UIOverride::Text
