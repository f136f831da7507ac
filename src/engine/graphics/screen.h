#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/graphics/picture.h"

namespace engine {

class Node;
struct DrawList;

// The machine's end of the screen. The window is one; tests run with none.
class Display {
 public:
  virtual ~Display() = default;

  virtual void Present(const DrawList& frame) = 0;
  // Turns the input method on, with its candidate window below `area` (in screen pixels), or off.
  virtual void SetTextEntry(std::optional<Rect> area) = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
};

// A picture that a camera draws into instead of the screen, at the end of every frame while it is its target.
struct RenderTarget {
  RenderTarget(int width, int height) : picture(width, height) {}
  Picture picture;
};

// What the player sees. Screen coordinates are pixels from the lower-left corner.
class Screen {
 public:
  Screen();
  static Screen& Instance();

  Vec2 Size() const { return size_; }  // 720 × 1280 until it is resized.
  void Resize(int width, int height);
  Event<> OnResized;

  // The display must be detached again (null) before it dies.
  void Attach(Display* display);
  Display* AttachedDisplay() const { return display_; }

  // The scene as it stands now, drawn afresh. Layout settles at the end of a frame, so wait for that first.
  Picture Capture();
  // The pixels of `activeTarget`, or a capture when there is none.
  Picture ReadPixels();
  // The frame as the display gets it.
  const DrawList& BuildFrame();

  // The upright screen rectangle around a node's own, not cut to the screen.
  static Rect AreaOf(const Node& node);

  std::shared_ptr<RenderTarget> activeTarget;
  Color background = Color::Black();

 private:
  void Draw();

  Vec2 size_{720, 1280};
  Display* display_ = nullptr;
  std::shared_ptr<DrawList> frame_;
  bool drewLastFrame_ = false;  // A frame that was drawn is followed by one more, which may find what it set off.
};

}  // namespace engine
