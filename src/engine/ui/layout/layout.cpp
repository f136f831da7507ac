/*
 * Collects the nodes whose layout is out of date and arranges them. MarkLayoutDirty climbs through
 * the enclosing groups, forgetting wishes on the way, and queues the topmost node. Settling takes
 * the queue in rounds and runs each tree for widths and then for heights, while groups ask WishOf
 * for sizes that are remembered in the LayoutRecord.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_record.h"
#include "engine/ui/layout/size_fitter.h"

namespace engine {
namespace {

int DepthOf(const Node& node) { return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0; }

bool HasGroup(const Node* node) { return node && node->layoutRecord && node->layoutRecord->group; }

void ArrangeTree(Node& node, Axis axis) {
  LayoutRecord* record = node.layoutRecord.get();
  // The flag is cleared before the work, so that a mark made during it is kept. Branches that were
  // not marked end the descent here.
  if (!record || !std::exchange(record->needsArranging[static_cast<int>(axis)], false)) return;
  // The fitter goes first, since the group divides the size that it sets.
  if (record->fitter) record->fitter->Fit(axis);
  if (!record->group) return;
  record->group->Arrange(axis);
  for (int i = 0; i < node.ChildCount(); ++i) ArrangeTree(node.Child(i), axis);
}

// The tops of the dirty trees. Arranging one may dirty it again, or another; that goes on until all is still.
class LayoutQueue {
 public:
  LayoutQueue() {
    Engine::Current().On(Phase::Layout).Subscribe([this] {
      Settle();
      onSettled();
      // Listeners may have marked more nodes, which are settled here, still within the layout
      // phase.
      Settle();
    });
    // What a round left unarranged waits for the next frame.
    Engine::Current().AddRestCheck([this] {
      return tops_.empty() ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    });
  }

  void Add(Node& top) {
    if (!std::exchange(top.layoutRecord->queued, true)) tops_.emplace_back(top);
  }

  void Settle() {
    // A call from within an arrangement returns at once and leaves its nodes to the rounds already
    // running.
    if (std::exchange(settling_, true)) return;
    for (int round = 0; round < MaxRounds && !tops_.empty(); ++round) RunRound();
    settling_ = false;
  }

  Event<> onSettled;

 private:
  // Sizes that chase each other must not hang the frame; what is left waits for the next one.
  static constexpr int MaxRounds = 16;

  void RunRound() {
    // Taking the list over lets nodes added during this round gather for the next one.
    std::vector<Ref<Node>> tops = std::exchange(tops_, {});
    std::erase(tops, nullptr);
    // Outer trees go first, since arranging them can change the sizes that inner ones work with.
    std::ranges::stable_sort(tops, {}, [](const Ref<Node>& top) { return DepthOf(*top); });
    for (const Ref<Node>& top : tops) {
      // Arranging an earlier top may have destroyed this one.
      if (!top) continue;
      top->layoutRecord->queued = false;
      Guarded([&] {
        ArrangeTree(*top, Axis::Horizontal);
        ArrangeTree(*top, Axis::Vertical);
      });
    }
  }

  std::vector<Ref<Node>> tops_;
  bool settling_ = false;
};

SizeWish LargestSourceWish(const Node& node, Axis axis) {
  // Starts at -1 throughout, so a part on which no source has an opinion stays negative.
  SizeWish largest;
  for (const auto& component : node.Components()) {
    auto* source = component->IsRunning() ? dynamic_cast<LayoutSource*>(component.get()) : nullptr;
    if (!source) continue;
    const SizeWish wish = source->Wish(axis);
    largest = {std::max(largest.min, wish.min), std::max(largest.preferred, wish.preferred),
               std::max(largest.flexible, wish.flexible)};
  }
  return largest;
}

}  // namespace

LayoutRecord& LayoutRecord::Of(Node& node) {
  if (!node.layoutRecord) node.layoutRecord = std::make_shared<LayoutRecord>();
  return *node.layoutRecord;
}

SizeWish WishOf(Node& node, Axis axis) {
  LayoutRecord& record = LayoutRecord::Of(node);
  std::optional<SizeWish>& known = record.wishes[static_cast<int>(axis)];
  const bool isHeight = axis == Axis::Vertical;
  // A remembered height holds only for the width it was measured at.
  if (isHeight && std::exchange(record.widthOfHeightWish, node.Size().x) != node.Size().x) known.reset();
  if (known) return *known;

  SizeWish wish = record.group ? record.group->Wish(axis) : LargestSourceWish(node, axis);
  // Comes before the element's say, which can thus still lower the minimum.
  if (isHeight && wish.min < 0) wish.min = wish.preferred;
  if (record.element) wish = record.element->Amend(wish, axis);
  // The minimum wins: a minimum of 50 with a preferred size of 30 prefers 50.
  wish.preferred = std::max(wish.preferred, wish.min);
  known = wish;
  return wish;
}

void MarkLayoutDirty(Node& node) {
  for (Node* each = &node;; each = each->Parent()) {
    LayoutRecord* record = each->layoutRecord.get();
    if (record) {
      record->wishes = {};
      record->needsArranging = {true, true};
    }
    // Under a group the climb goes on, so for a text in a row in a column all three are marked but
    // only the column is queued.
    if (HasGroup(each->Parent())) continue;
    if (record && (record->group || record->fitter)) Slot<LayoutQueue>().Add(*each);
    return;
  }
}

void SettleLayout() { Slot<LayoutQueue>().Settle(); }

void RebuildLayoutNow(Node& node) {
  MarkLayoutDirty(node);
  SettleLayout();
}

Event<>& OnLayoutSettled() { return Slot<LayoutQueue>().onSettled; }

}  // namespace engine
