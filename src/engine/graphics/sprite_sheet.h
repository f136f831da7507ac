#pragma once

#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

// The same sprites on one texture, so that one mesh can show them all: as they are when they already share one, else
// copied side by side onto a new one. Raises when they do not fit into a picture.
std::vector<SpritePtr> OnOneTexture(const std::vector<SpritePtr>& sprites);

}  // namespace engine
