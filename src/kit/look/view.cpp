/*
 * Puts nodes together into screens. The modifiers change the node that a view points to and return
 * the view, so calls can be chained, and copies of a view share one node. Pictures are loaded
 * through ThemeSprite and put on one Image per node, while sizes for layouts go into the node's
 * LayoutElement. Where two calls in a chain set the same value, the later one wins.
 */
#include "kit/look/view.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/size_fitter.h"

namespace kit {

using namespace engine;

namespace {

template <class Layout>
View Stack(const StackOptions& options) {
  return View().With<Layout>([&](Layout& layout) {
    layout.SetPadding(options.padding);
    layout.SetSpacing(options.spacing);
    // Without a choice here, the layout keeps its own alignment.
    if (options.align) layout.SetAlign(*options.align);
  });
}

// Reuses an image that is already there, so Backed and Filled work on the same picture. Only an
// image added here is set to let the pointer through; an existing one keeps its setting.
Image& BackOf(Node& node) {
  if (Image* image = node.Get<Image>()) return *image;
  return node.Add<Image>([](Image& image) { image.catchesPointer = false; });
}

}  // namespace

Node& View::Into(Node& parent) const {
  node_->SetParent(&parent);
  return *node_;
}

View View::As(Ref<Node>& field) const {
  field = node_;
  return *this;
}

View View::Named(std::string name) const {
  node_->name = std::move(name);
  return *this;
}

View View::Tagged(std::string tag) const {
  node_->tag = std::move(tag);
  return *this;
}

View View::Hidden() const {
  node_->SetActive(false);
  return *this;
}

View View::Template() const { return Hidden().Tagged("template"); }

// This sets the colour as well, so an earlier fill is lost: Filled(theme::Red).Backed("card") ends
// up with the default colour.
View View::Backed(std::string_view sprite, Color color) const {
  BackOf(*node_).SetSprite(ThemeSprite(sprite));
  return Filled(color);
}

View View::Filled(Color color) const {
  BackOf(*node_).SetColor(color);
  return *this;
}

View View::Blocking() const {
  // Catching the pointer takes a graphic. A node with none gets a clear image, or the next line
  // would have nothing to set.
  if (!node_->Get<Graphic>()) Filled(Color::Clear());
  node_->Get<Graphic>()->catchesPointer = true;
  return *this;
}

// Equal minimum and preferred widths with no flexible share hold the width fixed in a layout. The
// node's height is carried over, so Width and Height may come in either order.
View View::Width(float width) const {
  node_->SetSize({width, node_->Size().y});
  Component<LayoutElement>().SetWidth({.min = width, .preferred = width, .flexible = 0});
  return *this;
}

View View::Height(float height) const {
  node_->SetSize({node_->Size().x, height});
  Component<LayoutElement>().SetHeight({.min = height, .preferred = height, .flexible = 0});
  return *this;
}

View View::MinHeight(float height) const {
  Component<LayoutElement>().SetHeight({.min = height});
  return *this;
}

View View::MaxWidth(float width) const {
  Component<LayoutElement>().SetMaxPreferred(Axis::Horizontal, width);
  return *this;
}

// With minimum and preferred width at 0, only the share counts. If 300 is left in a row, Grow(2)
// beside Grow(1) gets 200 and the other 100.
View View::Grow(float share) const {
  Component<LayoutElement>().SetWidth({.min = 0, .preferred = 0, .flexible = share});
  return *this;
}

View View::GrowDown(float share) const {
  Component<LayoutElement>().SetHeight({.min = 0, .preferred = 0, .flexible = share});
  return *this;
}

View View::Floating() const {
  Component<LayoutElement>().SetIgnored(true);
  return *this;
}

View View::Stretch(Edges inset) const {
  node_->Stretch(inset);
  return Floating();
}

View View::Pin(Align corner, Vec2 offset) const {
  node_->Pin(corner, offset);
  return Floating();
}

// Offsets count upwards, so an inset from the top is negated: DockTop(24) puts the view 24 below
// the edge.
View View::DockTop(float inset) const { return Dock(Align::Top, -inset); }

View View::DockBottom(float inset) const { return Dock(Align::Bottom, inset); }

// Pin places the view at the edge, then the anchors are drawn apart to both sides of the parent. A
// size delta of 0 across them gives the parent's full width, while the height keeps its own delta.
View View::Dock(Align edge, float offset) const {
  Pin(edge, {0, offset});
  node_->SetAnchors({0, ToPoint(edge).y}, {1, ToPoint(edge).y});
  node_->SetSizeDelta({0, node_->SizeDelta().y});
  return *this;
}

View View::FitHeight() const { return With<SizeFitter>(); }

View View::FitSize() const {
  Component<SizeFitter>().SetFits(true, true);
  return *this;
}

View Row(const StackOptions& options) { return Stack<RowLayout>(options); }

View Column(const StackOptions& options) { return Stack<ColumnLayout>(options); }

View Grid(const GridOptions& options) {
  return View().With<GridLayout>([&](GridLayout& grid) {
    grid.SetPadding(options.padding);
    grid.SetSpacing(Vec2(options.spacing));
    grid.SetColumns(options.columns);
    grid.SetCellSize({0, options.cellHeight});
  });
}

View Spacer() { return View().Grow(); }

View Divider() {
  constexpr float Thickness = 3;
  return View().Filled(theme::Tan).Height(Thickness);
}

View Label(std::string text, const theme::TextLook& look) {
  return View().With<Text>([&](Text& label) {
    Dress(label, look);
    label.SetText(std::move(text));
  });
}

// The picture is loaded before its size can be read. If it is missing, ThemeSprite has logged that
// and the view keeps the size it had.
View Art(std::string_view sprite, Color color) {
  const View art = View().Backed(sprite, color);
  const SpritePtr& picture = art.Component<Image>().GetSprite();
  return picture ? art.Size(picture->Size()) : art;
}

// Two prefixes are added on the way: the name "home" becomes "icon_home" here and "UI/icon_home"
// in ThemeSprite.
View Icon(std::string_view name, Color color, float size) {
  return View().Backed(fmt::format("icon_{}", name), color).Size(Vec2(size));
}

SpritePtr ThemeSprite(std::string_view name) {
  SpritePtr sprite = Resources::Load<Sprite>(fmt::format("UI/{}", name));
  if (!sprite) LogError("缺少界面图片：{}", name);
  return sprite;
}

void Dress(Text& text, const theme::TextLook& look) {
  text.SetStyle(look.style);
  text.SetColor(look.color);
}

}  // namespace kit
