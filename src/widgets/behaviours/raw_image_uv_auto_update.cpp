/*
 * Sets the image's UV size to the node's size divided by the texture's.
 */
#include "widgets/behaviours/raw_image_uv_auto_update.h"

namespace Corvane::StageSingleComponent {

void RawImageUVAutoUpdate::UpdateUV() {
  if (!image_ || !image_->GetTexture()) return;
  // A node 300 wide with a texture 100 wide gives 3 repeats. The lower bound of 1 prevents
  // division by zero.
  const engine::Vec2 repeats = GetNode().Size() / glm::max(image_->GetTexture()->Size(), 1.0F);
  engine::Rect uv = image_->UvRect();
  if (UpdateU) uv.width = repeats.x;
  if (UpdateH) uv.height = repeats.y;
  image_->SetUvRect(uv);
}

}  // namespace Corvane::StageSingleComponent
