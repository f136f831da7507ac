#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/text/text_style.h"

// The game's look: a warm living room, flat and bold. Every colour, size and font of a screen comes from here.
namespace theme {

using engine::Align;
using engine::Color;
using engine::Edges;

inline constexpr Color Paper = Color::Rgb(0xFBF1DC);
inline constexpr Color Cream = Color::Rgb(0xFFFAF0);
inline constexpr Color Tan = Color::Rgb(0xEAD7B0);
inline constexpr Color Red = Color::Rgb(0xB3261E);
inline constexpr Color DarkRed = Color::Rgb(0x7F1A16);
inline constexpr Color Tea = Color::Rgb(0x6B4226);
inline constexpr Color Ink = Color::Rgb(0x3A2417);
inline constexpr Color FaintInk = Color::Rgb(0x6B5B49);  // Still 4.5 : 1 on paper and on tan.
inline constexpr Color Gold = Color::Rgb(0xE8B04A);
inline constexpr Color Jade = Color::Rgb(0x3F7D5A);  // For gains only.
inline constexpr Color Unlocked{1, 0.565F, 0, 1};    // The news of a talent; it needs a dark edge.
inline constexpr Color Locked{0.5F, 0.5F, 0.5F, 1};
inline constexpr Color Backdrop = Color::Rgb(0x24140B, 0.72F);

inline constexpr engine::Vec2 CanvasSize{720, 1280};
inline constexpr float SmallGap = 8;
inline constexpr float Gap = 16;
inline constexpr float LargeGap = 28;
inline constexpr float Margin = 24;  // From the sides of the screen.
inline constexpr float TouchSize = 72;
inline constexpr float ButtonHeight = 88;
inline constexpr float IconSize = 40;
inline constexpr float BarHeight = 96;  // Of the strip along the top of a screen.
inline constexpr float DialogWidth = 620;
inline constexpr Edges CardPadding{24, 20, 24, 24};
inline constexpr Edges DialogPadding{44, 84, 44, 52};

// How a text looks. A use may vary it: `theme::Body.Aligned(Align::Center).Colored(theme::Red)`.
struct TextLook {
  TextLook Colored(Color other) const { return {style, other}; }
  TextLook Aligned(Align align) const { return Varied(&engine::TextStyle::align, align); }
  TextLook Centered() const { return Aligned(Align::Center); }
  TextLook Bold() const { return Varied(&engine::TextStyle::bold, true); }
  // For what a player typed, whose angle brackets are not mark-up.
  TextLook Literal() const { return Varied(&engine::TextStyle::tags, false); }
  // Wraps into even lines, broken after punctuation where it can.
  TextLook Balanced() const { return Varied(&engine::TextStyle::balanced, true); }
  // Never wraps; shrinks somewhat if it must.
  TextLook OneLine() const {
    constexpr float Smallest = 0.65F;
    return Varied(&engine::TextStyle::wraps, false).Varied(&engine::TextStyle::shrinkTo, style.size * Smallest);
  }

  template <class T>
  TextLook Varied(T engine::TextStyle::*setting, T value) const {
    TextLook look = *this;
    look.style.*setting = value;
    return look;
  }

  engine::TextStyle style;
  Color color;
};

inline const TextLook Display{{.font = engine::Font::Title(), .size = 60, .align = Align::Center}, Red};
inline const TextLook Title{{.font = engine::Font::Title(), .size = 44, .align = Align::Center}, Cream};
inline const TextLook Heading{{.font = engine::Font::Title(), .size = 36, .align = Align::Left}, DarkRed};
inline const TextLook Body{{.size = 30, .align = Align::Left}, Ink};
inline const TextLook Note{{.size = 28, .align = Align::Left}, FaintInk};
inline const TextLook Small{{.size = 24, .align = Align::Left}, FaintInk};  // Beside a text that says the main thing.
inline const TextLook Detail{{.size = 24, .align = Align::Left}, Ink};      // A second line on a button.
inline const TextLook Caption{{.size = 30, .bold = true, .align = Align::Center}, Ink};
inline const TextLook Mark{{.size = 22, .bold = true, .align = Align::Center},
                           Cream};  // A count on a badge or an icon.

// A button's picture, and the colour of what is written on it.
struct ButtonLook {
  std::string_view sprite;
  Color ink;
};

inline constexpr ButtonLook RedButton{"button_red", Cream};    // The one thing to do next.
inline constexpr ButtonLook GoldButton{"button_gold", Ink};    // Something to gain.
inline constexpr ButtonLook PlainButton{"button_cream", Ink};  // Everything else.

}  // namespace theme
