#pragma once

#include <functional>
#include <memory>

#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"
#include "engine/jobs/task.h"

namespace Corvane::Tools::TextureTools {

// Makes something draw into the target, usually by giving it to a camera.
using ReadyAction = std::function<void(const std::shared_ptr<engine::RenderTarget>&)>;

// Hands a fresh off-screen target to `readyAction` and delivers what was drawn into it, one frame later.
engine::Task<engine::Picture> GetScreenImage(int width, int height, ReadyAction readyAction);
void GetScreenImage(int width, int height, ReadyAction readyAction, std::function<void(engine::Picture)> overAction);

// Resampled bilinearly, from the lower-left corner, to the truncated size.
engine::Picture ScaleTexture(const engine::Picture& source, float targetWidth, float targetHeight);

}  // namespace Corvane::Tools::TextureTools
