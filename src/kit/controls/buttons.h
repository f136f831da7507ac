#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/button.h"
#include "kit/look/view.h"
#include "kit/sound/click_button_play_on_shot_sound.h"

namespace kit {

using ClickSound = ClickButtonPlayOnShotSound::ClickSoundType;

struct ButtonOptions {
  theme::ButtonLook look = theme::PlainButton;
  std::string_view icon;  // Left of the caption.
  float height = theme::ButtonHeight;
  theme::TextLook text = theme::Caption;
  ClickSound sound = ClickSound::Click;
};

// Makes any view a button that sinks when pressed, pales when disabled and clicks.
View Pressable(View face, engine::Ref<engine::Button>& button, ClickSound sound = ClickSound::Click);

// A row, as wide as its caption unless told otherwise; `.Holding(...)` puts more after the caption. The caption is
// the child "Caption".
View TextButton(std::string caption, engine::Ref<engine::Button>& button, const ButtonOptions& options = {});
// A square of touch size. The icon is the child tagged "button_icon".
View IconButton(std::string_view icon, engine::Ref<engine::Button>& button,
                theme::ButtonLook look = theme::PlainButton);
// The same without a face, for a coloured bar or a corner.
View BareIconButton(std::string_view icon, engine::Ref<engine::Button>& button, engine::Color color);

}  // namespace kit
