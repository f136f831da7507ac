#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/screen.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"

namespace test {

// A screen that only counts the frames that are shown to it.
struct FrameCountingDisplay : engine::Display {
  void Present(const engine::DrawList&) override { ++frames; }
  void SetTextEntry(std::optional<engine::Rect>) override {}
  std::string Clipboard() const override { return {}; }
  void SetClipboard(const std::string&) override {}
  int frames = 0;
};

// A root canvas of 720 × 1280 on white: seen by a camera 10 units high as in the game, or as an overlay.
engine::Node& MakeCanvas();
engine::Node& MakeOverlay();

// Saves the screen as <name>.png in the folder named by the environment variable TEATABLE_PICTURES, for a person to
// look at. Does nothing without it.
void Snapshot(std::string_view name);

// What each line of a layout of `text` holds, tags and line breaks included.
std::vector<std::string> LinesOf(const engine::TextLayout& layout, std::string_view text);
// Whether a text as it is shown keeps whole the words that players found parted, and ends in more than one
// character and its punctuation.
testing::AssertionResult WrapsWell(const engine::Text& text);

}  // namespace test
