/*
 * Works out how far a rectangle's size, edges and center should change because its target's have
 * changed since the start. ChangeOf sets up one AxisBinding for each axis and feeds it the flags
 * of each binding. A plain binding passes the target's change on in the same units, while one by
 * rate scales it in proportion. A binding that is off gives zero.
 */
#include "widgets/layout_binding/kui_bind_struct.h"

#include <cmath>

#include "engine/ui/layout/layout.h"

using namespace engine;

namespace {

// A measured rectangle along one axis.
struct Extent {
  Extent(const KUIRect& rect, Axis axis)
      : low(Along(Vec2(rect.LeftDownPos), axis)),
        high(Along(Vec2(rect.RightUpPos), axis)),
        pivot(Along(Vec2(rect.CenterPos), axis)),
        length(high - low),
        shareOfRoot(Along(rect.RightUpRate - rect.LeftDownRate, axis)) {}

  // The order matters: members are initialized as declared, and length is computed from low and
  // high.
  float low, high, pivot, length, shareOfRoot;
};

// The rules of the bindings, which are the same along both axes. Each takes its flags and gives its change.
class AxisBinding {
 public:
  AxisBinding(const KUIDimensions& self, const KUIDimensions& target, Axis axis)
      : self_(self.Start, axis),
        acrossWas_(self.Start, Across(axis)),
        acrossIs_(self.Current, Across(axis)),
        targetWas_(target.Start, axis),
        targetIs_(target.Current, axis) {}

  // By rate the pivot keeps its relative place: at 25 in a target from 0 to 100 it is a quarter
  // along, so when the target reaches 200 the change is 50 - 25 = 25.
  float Center(bool on, bool byRate) const {
    if (!on) return 0;
    if (!byRate) return targetIs_.pivot - targetWas_.pivot;
    const float fraction = (self_.pivot - targetWas_.low) / targetWas_.length;
    return FiniteOrNone(targetIs_.low + fraction * targetIs_.length - self_.pivot);
  }

  // By rate it compares shares of the root: from 0.5 to 0.75 is half as much again, so a length of
  // 200 changes by 100.
  float SizeFromTarget(bool on, bool byRate) const {
    if (!on) return 0;
    if (!byRate) return targetIs_.length - targetWas_.length;
    return FiniteOrNone((targetIs_.shareOfRoot / targetWas_.shareOfRoot - 1) * self_.length);
  }

  // By rate this keeps the proportions of the start: 200 wide and 100 high, now 150 high, gives
  // 300 - 200 = 100.
  float SizeFromOtherSide(bool on, bool byRate) const {
    if (!on) return 0;
    if (!byRate) return acrossIs_.length - acrossWas_.length;
    return FiniteOrNone(self_.length / acrossWas_.length * acrossIs_.length - self_.length);
  }

  float Edge(bool on, bool toLow, bool toHigh, bool toCenter, bool byRate) const {
    if (!on || !(toLow || toHigh || toCenter)) return 0;
    // If several are set, low wins over high and high over center.
    const auto followed = toLow ? &Extent::low : toHigh ? &Extent::high : &Extent::pivot;
    const float moved = targetIs_.*followed - targetWas_.*followed;
    return byRate ? FiniteOrNone(moved / targetWas_.length * self_.length) : moved;
  }

 private:
  static Axis Across(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }
  // A starting length or share of zero makes the division infinite or NaN, which then counts as no
  // change.
  static float FiniteOrNone(float change) { return std::isfinite(change) ? change : 0; }

  Extent self_, acrossWas_, acrossIs_, targetWas_, targetIs_;
};

}  // namespace

KUIBindChange& KUIBindChange::operator+=(const KUIBindChange& other) {
  size += other.size;
  leftDown += other.leftDown;
  rightTop += other.rightTop;
  center += other.center;
  return *this;
}

KUIBindChange KUIBindStruct::ChangeOf(const KUIDimensions& self, const KUIDimensions& target) const {
  const AxisBinding x(self, target, Axis::Horizontal), y(self, target, Axis::Vertical);
  KUIBindChange change;
  change.center.x = x.Center(CenterHBind_State, CenterHBind_ByRate);
  change.center.y = y.Center(CenterVBind_State, CenterVBind_ByRate);
  change.size.x = x.SizeFromTarget(SizeHBind_State, SizeHBind_ByRate);
  change.size.y = y.SizeFromTarget(SizeVBind_State, SizeVBind_ByRate);
  // Added, so that both size bindings can act on the same side together.
  change.size.x += x.SizeFromOtherSide(SizeHBindSV_State, SizeHBindSV_ByRate);
  change.size.y += y.SizeFromOtherSide(SizeVBindSH_State, SizeVBindSH_ByRate);
  change.leftDown.x = x.Edge(LeftBind_State, LeftBind_ToLeft, LeftBind_ToRight, LeftBind_ToCenter, LeftBind_ByRate);
  change.rightTop.x =
      x.Edge(RightBind_State, RightBind_ToLeft, RightBind_ToRight, RightBind_ToCenter, RightBind_ByRate);
  change.leftDown.y = y.Edge(DownBind_State, DownBind_ToDown, DownBind_ToTop, DownBind_ToCenter, DownBind_ByRate);
  change.rightTop.y = y.Edge(TopBind_State, TopBind_ToDown, TopBind_ToTop, TopBind_ToCenter, TopBind_ByRate);
  return change;
}
