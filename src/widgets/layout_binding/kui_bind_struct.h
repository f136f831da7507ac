#pragma once

#include "widgets/layout_binding/kui_root.h"

// An element as it was when it started and as it was last measured.
struct KUIDimensions {
  KUIRect Start, Current;
};

// How far a bound element departs from its start rectangle, in canvas units.
struct KUIBindChange {
  KUIBindChange& operator+=(const KUIBindChange& other);

  engine::Vec2 size{};      // Spread around the pivot.
  engine::Vec2 leftDown{};  // Of the left and the bottom edge.
  engine::Vec2 rightTop{};  // Of the right and the top edge.
  engine::Vec2 center{};    // Of the whole.
};

// Which parts of an element follow its target. `_State` switches a binding on; it then passes on the same amount or,
// with `_ByRate`, one in proportion to the start sizes. A rate of something that had no size changes nothing.
struct KUIBindStruct {
  KUIBindChange ChangeOf(const KUIDimensions& self, const KUIDimensions& target) const;

  // The pivot follows the target's. By rate, it keeps its fraction of the way across the target.
  bool CenterHBind_State = false, CenterHBind_ByRate = false;
  bool CenterVBind_State = false, CenterVBind_ByRate = false;

  // The width and the height follow the target's.
  bool SizeHBind_State = false, SizeHBind_ByRate = false;
  bool SizeVBind_State = false, SizeVBind_ByRate = false;
  // The width follows the element's own height, and the other way round. By rate, it keeps its shape.
  bool SizeHBindSV_State = false, SizeHBindSV_ByRate = false;
  bool SizeVBindSH_State = false, SizeVBindSH_ByRate = false;

  // An edge follows the first part of the target that is chosen.
  bool LeftBind_State = false;
  bool LeftBind_ToLeft = false, LeftBind_ToRight = false, LeftBind_ToCenter = false, LeftBind_ByRate = false;
  bool RightBind_State = false;
  bool RightBind_ToLeft = false, RightBind_ToRight = false, RightBind_ToCenter = false, RightBind_ByRate = false;
  bool DownBind_State = false;
  bool DownBind_ToDown = false, DownBind_ToTop = false, DownBind_ToCenter = false, DownBind_ByRate = false;
  bool TopBind_State = false;
  bool TopBind_ToDown = false, TopBind_ToTop = false, TopBind_ToCenter = false, TopBind_ByRate = false;
};
