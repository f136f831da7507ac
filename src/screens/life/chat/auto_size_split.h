#pragma once

#include "engine/scene/node.h"

// Shares its height between the talk and the choices, which slide up from below its lower edge with a bar on top of
// them. All three hang from its upper edge.
class GamePanelAutoSizeSplitUI : public engine::Component {
 public:
  engine::Ref<engine::Node> TalkTrans;
  engine::Ref<engine::Node> SolidTrans;
  engine::Ref<engine::Node> AskTrank;
  float LerpRate = 0.1F;  // Of the way that is left, in each frame.
  bool ShowAsk = false;

  void Refrash();
  // Ends the slide at once.
  void Settle() { Slide(1); }

 private:
  void OnFrame() override { Slide(LerpRate); }
  bool AtRest() const override;
  void Slide(float share);
  float Target() const;
};
