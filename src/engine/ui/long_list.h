#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/visual.h"

namespace engine {

// Marks a long list: the children of its node follow one another in their order along one axis, as a column or a row
// lays them out, and nothing of a child draws or catches the pointer outside the child's own rectangle. Drawing and ray
// casts then find the few children in sight by their positions and do not look at the others at all, so that a frame
// of a list costs what is in view, however long the list has grown. Inactive children may lie anywhere.
class LongList : public Visual {
 public:
  LongList() : Visual(Role::LongList) {}

  // Vertical runs from the top down, horizontal from the left.
  Axis axis = Axis::Vertical;
};

}  // namespace engine
