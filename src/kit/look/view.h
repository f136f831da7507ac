#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/text.h"
#include "kit/look/theme.h"

// Screens are composed from views, so that the code has the shape of the picture:
//
//   Column({.padding = theme::CardPadding},
//          Label("心情值").As(card.MoodText),
//          Row({}, TextButton("再来一局", card.NewGameButton).Grow(), TextButton("分享", card.ShareButton)))
//       .Backed("card");
namespace kit {

// A node under construction. It starts as a draft, so no component on it wakes before the finished tree is put into
// the scene, with all its references filled in. Every modifier changes the node and gives the view back.
class View {
 public:
  View() : View(engine::Node::Draft()) {}
  explicit View(engine::Node& node) : node_(&node) {}

  engine::Node& GetNode() const { return *node_; }
  // Puts the tree under `parent`; it wakes if that is in the scene.
  engine::Node& Into(engine::Node& parent) const;

  // Remembers the node, or its component of that type, which is added when missing.
  View As(engine::Ref<engine::Node>& field) const;
  template <class T>
  View As(engine::Ref<T>& field) const {
    field = node_->GetOrAdd<T>();
    return *this;
  }
  // The component of that type, added when missing: to fill in, or to set up in passing.
  template <class T>
  T& Component() const {
    return node_->GetOrAdd<T>();
  }
  template <class T, class SetUp>
  View With(SetUp&& setUp) const {
    setUp(Component<T>());
    return *this;
  }
  template <class T>
  View With() const {
    Component<T>();
    return *this;
  }

  // Appends children, back to front.
  template <class... Views>
  View Holding(const Views&... children) const {
    (children.Into(*node_), ...);
    return *this;
  }

  View Named(std::string name) const;
  View Tagged(std::string tag) const;
  View Hidden() const;
  // Hidden and tagged "template": a pattern that stays in a container whose other children come and go.
  View Template() const;

  // A picture of the theme behind the children. Like every picture it lets the pointer through.
  View Backed(std::string_view sprite, engine::Color color = {}) const;
  View Filled(engine::Color color) const;
  // Stops the pointer over the whole rectangle, picture or not.
  View Blocking() const;

  // Sizes that hold both inside and outside a layout.
  View Width(float width) const;
  View Height(float height) const;
  View Size(engine::Vec2 size) const { return Width(size.x).Height(size.y); }
  // Inside a layout.
  View MinHeight(float height) const;
  View MaxWidth(float width) const;
  View Grow(float share = 1) const;      // Takes this share of the width that is left, whatever it holds.
  View GrowDown(float share = 1) const;  // The same for the height.

  // Placed by anchors instead; the parent's layout leaves these alone.
  View Floating() const;
  View Stretch(engine::Edges inset = {}) const;
  View Pin(engine::Align corner, engine::Vec2 offset = {}) const;
  View DockTop(float inset = 0) const;  // The whole width, at its own height.
  View DockBottom(float inset = 0) const;
  // For a view that no layout sizes: it takes the height, or the whole size, that it prefers.
  View FitHeight() const;
  View FitSize() const;

 private:
  View Dock(engine::Align edge, float offset) const;

  engine::Node* node_;
};

struct StackOptions {
  engine::Edges padding;
  float spacing = theme::Gap;
  std::optional<engine::Align> align;  // A row is aligned left, a column at the top.
};

struct GridOptions {
  engine::Edges padding;
  float spacing = theme::Gap;
  int columns = 2;
  float cellHeight = theme::ButtonHeight;
};

// Children at their preferred widths, side by side.
View Row(const StackOptions& options);
// Children as wide as the column and as high as they prefer.
View Column(const StackOptions& options);
// Equal cells that share the width.
View Grid(const GridOptions& options);

template <class... Views>
View Row(const StackOptions& options, const Views&... children) {
  return Row(options).Holding(children...);
}
template <class... Views>
View Column(const StackOptions& options, const Views&... children) {
  return Column(options).Holding(children...);
}
// Children over one another, each placed by its anchors.
template <class... Views>
View Layers(const Views&... children) {
  return View().Holding(children...);
}

// Room that pushes its neighbours in a row apart.
View Spacer();
View Divider();

View Label(std::string text, const theme::TextLook& look = theme::Body);
// A picture of the theme at its own size.
View Art(std::string_view sprite, engine::Color color = {});
// One of the white pictures "icon_<name>", tinted.
View Icon(std::string_view name, engine::Color color, float size = theme::IconSize);

// "UI/<name>" of the built-in resources; a missing one is logged as an error.
engine::SpritePtr ThemeSprite(std::string_view name);
void Dress(engine::Text& text, const theme::TextLook& look);

}  // namespace kit
