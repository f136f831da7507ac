// The nodes that a book is made of.

#include <initializer_list>
#include <string>

#include "engine/ui/mask.h"
#include "widgets/book/ui_book.h"

namespace Corvane::Book {
namespace {

using namespace engine;

// The share of its parent that a node fills.
struct Area {
  // Pivots are fractions of the node's own size, and anchors are fractions of its parent's.
  Vec2 anchorMin, anchorMax, pivot;
};

constexpr Area Whole{{0, 0}, {1, 1}, {0.5F, 0.5F}};
constexpr Area LeftHalf{{0, 0}, {0.5F, 1}, {0, 0}};
constexpr Area RightHalf{{0.5F, 0}, {1, 1}, {0, 0}};
// Covers the same rectangle as RightHalf, but the pivot is the lower right corner, on the outer
// edge of the book.
constexpr Area RightHalfFromOutside{{0.5F, 0}, {1, 1}, {1, 0}};
// Both anchors are one point, so with the zero offsets from Fill the node has no size until it is
// given one.
constexpr Area BottomLeftPoint{{0, 0}, {0, 0}, {0, 0}};
constexpr Area BottomRightPoint{{1, 0}, {1, 0}, {1, 0}};
constexpr float HandleHeight = 2.0F / 7;
constexpr Area LeftHandle{{0, 0}, {0.25F, HandleHeight}, {0.5F, 0.5F}};
constexpr Area RightHandle{{0.75F, 0}, {1, HandleHeight}, {0.5F, 0.5F}};

// Zero offsets pin the edges to the anchors, so LeftHalf in a parent of 800 by 600 becomes 400 by
// 600.
Node& Fill(Node& node, const Area& area) {
  node.SetAnchors(area.anchorMin, area.anchorMax);
  node.SetPivot(area.pivot);
  node.SetOffsets({0, 0}, {0, 0});
  return node;
}

Node& ChildNamed(Node& book, const std::string& name) {
  Node* found = book.FindChild(name);
  return found ? *found : book.AddChild(name);
}

template <class Part>
Node& CheckPart(Node& book, Ref<Part>& part, const std::string& name, const Area& area) {
  // The name matters only while the reference is empty; a part that was assigned beforehand is
  // kept, whatever it is called.
  if (!part) part = ChildNamed(book, name).GetOrAdd<Part>();
  Node& node = part->GetNode();
  node.SetParent(&book);  // A turn leaves its two faces under the mask.
  return Fill(node, area);
}

template <class Face>
Node& CheckPage(Node& book, Ref<Face>& page, const std::string& name, const Area& area, const Area& shadowArea) {
  Node& node = CheckPart(book, page, name, area);
  Image& image = node.GetOrAdd<Image>();
  image.catchesPointer = true;
  if (!page->ShowImagePage) page->ShowImagePage = image;
  // The shadow's area is set only on creation, whereas the page's own area is set again by each
  // check.
  if (!page->Shadow) page->Shadow = Fill(node.AddChild("Shadow"), shadowArea).Add<Shadow>();
  if (!page->ShowRectPage) page->ShowRectPage = Fill(node.AddChild("ShowRect"), Whole);
  Node& shadow = page->Shadow->GetNode();
  shadow.GetOrAdd<Image>().catchesPointer = false;
  shadow.MoveToFront();
  return node;
}

Node& CheckHandle(Node& book, Ref<DragButton>& handle, const std::string& name, const Area& area) {
  Node& node = CheckPart(book, handle, name, area);
  // A handle without an image gets an invisible one to catch the pointer; an image that is there
  // keeps its look.
  if (!node.Get<Image>()) node.Add<Image>().SetAlpha(0);
  node.Get<Image>()->catchesPointer = true;
  return node;
}

Node& CheckMask(Node& book, Ref<Node>& mask) {
  if (!mask) {
    mask = ChildNamed(book, "ClippingMask");
    mask->SetLocalScale(Vec3(1));
  }
  const float pageWidth = book.Size().x / 2;
  mask->SetPivot({1, 0.5F});
  mask->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  // For a book of 800 by 600 this gives 400 by 1000: the left page, with 200 to spare above and
  // below.
  mask->SetSizeDelta({pageWidth, book.Size().y + pageWidth});
  mask->GetOrAdd<Image>().catchesPointer = false;
  mask->GetOrAdd<Mask>().SetShowsGraphic(false);
  return *mask;
}

}  // namespace

void UIBook::CheckElement() {
  Node& book = GetNode();
  const auto backToFront = {
      &CheckPage(book, rightPage, "RightPage", RightHalf, Whole),
      &CheckPage(book, leftPage, "LeftPage", LeftHalf, Whole),
      &CheckPage(book, leftSideOfPage, "LeftSide", RightHalfFromOutside, BottomLeftPoint),
      &CheckPage(book, rightSideOfPage, "RightSide", RightHalf, BottomRightPoint),
      &CheckHandle(book, rightDragButton, "RightDragButton", RightHandle),
      &CheckHandle(book, leftDragButton, "LeftDragButton", LeftHandle),
      &CheckMask(book, clippingMask),
  };
  // Each move puts a part before the previous ones, so the handles end up over the pages, and the
  // list's order is the drawing order.
  for (Node* part : backToFront) part->MoveToFront();
}

}  // namespace Corvane::Book
