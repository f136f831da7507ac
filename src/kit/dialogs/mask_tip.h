#pragma once

#include <string>

#include "kit/look/view.h"

// Covers the screen while something is pending, with a text whose dots tick away.
class MaskTipUI : public engine::Component {
 public:
  engine::Ref<engine::Text> TipText;

  void Show(std::string tipStr);
  void Hidden();

 private:
  engine::Job DotsTask(std::string tipStr);
};
