#pragma once

#include "engine/ui/image.h"

namespace Corvane::StageSingleComponent {

// Makes the raw image on its node repeat its texture at one texel a unit, however the node is sized.
class RawImageUVAutoUpdate : public engine::Component {
 public:
  bool UpdateU = true;  // Across.
  bool UpdateH = true;  // Upwards.

  void UpdateUV();

 private:
  void OnCreate() override { image_ = GetNode().Get<engine::RawImage>(); }
  void OnStart() override { UpdateUV(); }
  void OnRectChanged() override { UpdateUV(); }

  engine::Ref<engine::RawImage> image_;
};

}  // namespace Corvane::StageSingleComponent
