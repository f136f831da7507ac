/*
 * Clears containers through a filter on the child's tag, which View::Template sets to "template".
 */
#include "kit/look/copies.h"

#include "framework/scene/transform_tools.h"

namespace kit {

void ClearCopies(engine::Node& container) {
  Corvane::Tools::TransformTools::ClearAllChild(container,
                                                [](const engine::Node& child) { return child.tag != "template"; });
}

}  // namespace kit
