#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Corvane::Framework::AssetUI {

// Marks a number as a bundle category, for editing tools. It does nothing at run time.
struct ABTypeAttribute {
  bool ReadOnly = false;
  std::string_view Name;
};

// Makes the Image of its node show a sprite from the framework's bundle loader.
class ABImage : public engine::Component {
 public:
  // Loads only when ImageKey is not the one last applied.
  void UpdateImage();

  int ABType = 0;  // The category; nothing is loaded for 0 or less.
  std::string ImageKey;

 protected:
  void OnCreate() override;
  void OnStart() override { UpdateImage(); }
  void OnFrame() override;
  bool AtRest() const override;

 private:
  engine::Ref<engine::Image> image_;
  std::string appliedKey_;
};

}  // namespace Corvane::Framework::AssetUI
