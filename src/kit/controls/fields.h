#pragma once

#include <string>

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "kit/look/view.h"

// None of these has a width of its own: put it in a column, or let it Grow.
namespace kit {

struct FieldOptions {
  float height = theme::TouchSize;
  bool wraps = false;
};

View TextField(std::string placeholder, engine::Ref<engine::InputField>& field, const FieldOptions& options = {});

// Its options are shown as they are written, mark-up included.
View DropdownBox(engine::Ref<engine::Dropdown>& dropdown);

// A window onto `content`, a column or a grid that is as high as it needs, with a thin bar at the right. It has no
// height of its own either. The ScrollView is on the view's node.
View Scroller(View content);

}  // namespace kit
