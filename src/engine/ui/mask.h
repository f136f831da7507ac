#pragma once

#include "engine/ui/visual.h"

namespace engine {

// Cuts everything below its node to the node's rectangle, however that is turned. What is cut away is neither drawn
// nor hit.
class Mask : public Visual {
 public:
  Mask() : Visual(Role::Mask) {}

  // Whether a graphic on the mask's own node is drawn. It catches the pointer either way.
  bool ShowsGraphic() const { return showsGraphic_; }
  void SetShowsGraphic(bool shows) {
    showsGraphic_ = shows;
    Redraw();
  }

  // Spares drawing and ray casts the whole subtree while the mask itself is out of sight, inner canvases included. For
  // the large sections of a long list.
  bool skipsUnseen = false;

 private:
  bool showsGraphic_ = true;
};

}  // namespace engine
