#pragma once

#include "engine/scene/node.h"

namespace kit {

// Empties a container of all but its patterns: the children that were made with View::Template.
void ClearCopies(engine::Node& container);

}  // namespace kit
