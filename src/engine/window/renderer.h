#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/opaque_cover.h"
#include "engine/graphics/still_base.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class PartialPresent;

// For the player: what the desktop answered when it was asked for OpenGL, and what may have made it refuse.
std::string RefusedOpenGl(const std::string& error);

// Puts frames into a window through the graphics card, and keeps the card's copy of each texture for as long as it
// keeps being drawn.
//
// Where the desktop lets a part of the window be shown on its own, the window's back buffer keeps the last frame, and
// a frame is drawn and shown only where it differs from that one. Where the desktop tells which earlier frame a
// swapped back buffer holds, a frame is drawn where it differs from that one, and the swap names what changed since
// the last. Elsewhere every frame is drawn whole. Where much of
// the screen moves over a bottom that stands still, the bottom is drawn once into a picture of the window's size and
// copied from there (`StillBase`).
class Renderer {
 public:
  // Raises when the machine cannot draw. `changesOnly` where the desktop allows.
  Renderer(SDL_Window* window, bool changesOnly);
  ~Renderer();

  glm::ivec2 PixelSize() const;
  void Present(const DrawList& frame);
  // The card has lost what it held.
  void ForgetTextures() {
    uploads_.clear();
    bufferSize_.reset();
    ForgetPicture();
  }
  // The window's picture may be gone: the next frame is drawn whole. One of another size always is.
  void ForgetPicture() {
    shown_ = false;
    still_.Forget();
  }
  // What the window's picture holds now, its lowest row first.
  Picture ReadPixels() const;
  // How many of the last frame's leading batches came from a copy of the still bottom.
  int CopiedBatches() const { return copiedBatches_; }
  // How many of the last frame's triangles were drawn without blending, since they paint their pixels over whole.
  int SolidTriangles() const { return static_cast<int>(std::ranges::count(solid_, true)); }
  // How many were drawn in one colour, without their picture.
  int FlatTriangles() const { return static_cast<int>(std::ranges::count(flat_, true)); }
  // Into how many rectangles the copy of the still bottom fell in the last frame: one where nothing covered it.
  int StillPieces() const { return static_cast<int>(stillPieces_.size()); }
  // How many of the last frame's batches were left out, since a later one hid them.
  int HiddenBatches() const { return static_cast<int>(std::ranges::count(hidden_, true)); }
  // Whether the frames are drawn, or at least shown, only where they changed.
  bool DrawsChangesOnly() const { return static_cast<bool>(partial_); }
  // Of the frames so far, how many were drawn whole, and how many only in part.
  int FramesDrawnWhole() const { return framesWhole_; }
  int FramesDrawnInPart() const { return framesInPart_; }

 private:
  struct Release {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };

  struct Upload {
    std::weak_ptr<Texture> source;
    std::unique_ptr<SDL_Texture, Release> copy;
    std::int64_t lastUsed = 0;
    bool opaque = false;  // Every pixel, as last uploaded whole.
    TexelBlocks texels;   // Where it is opaque or of one colour, as last uploaded whole; nowhere once edited.
  };

  Upload& CopyOf(const DrawList::Batch& batch);
  // Which triangles of the frame paint their pixels over whole, and which paint them in one colour, of those large
  // enough to be worth drawing on their own; and where they leave the still bottom to be copied.
  void FindSolidTriangles(const DrawList& frame);
  void FindStillPieces(const DrawList& frame, const StillBase::Plan& base);
  StillBase::Plan KeepStillBase(const DrawList& frame, std::span<const Rect> areas);
  // Over the kept still bottom when `base` has one; or only the batches that the bottom stands for.
  void Draw(const DrawList& frame, const Rect* area, const StillBase::Plan& base, bool bottomOnly = false);
  // The first frame after the window changed size, or after the back buffer's size became unknown.
  void PresentResized(const DrawList& frame, glm::ivec2 size);
  // Where the desktop swaps a back buffer that it tells the age of, or a swap names what changed.
  void PresentSwapped(const DrawList& frame, glm::ivec2 size);

  std::unique_ptr<SDL_Renderer, Release> renderer_;
  std::unique_ptr<PartialPresent> partial_;  // Null where the desktop shows only whole frames.
  DrawList last_;                            // The frame before, for what changed since.
  bool shown_ = false;  // Whether the back buffer holds `last_`; or, where it is swapped, the window shows it.
  std::deque<std::vector<Rect>> swapped_;  // What changed in each of the last frames swapped, the latest last.
  std::optional<glm::ivec2> bufferSize_;   // The back buffer's size, when it is known.
  std::vector<int> indices_;
  std::vector<bool> hidden_;  // Of this frame's batches, those that a later one hides.
  std::vector<bool> solid_;   // Of this frame's triangles, those drawn without blending,
  std::vector<bool> flat_;    // and those drawn in one colour without their picture, which is of that colour there.
  std::vector<Color32> flatColors_;  // Of the corners of those, the colour.
  CoveredCells covered_;
  std::vector<Rect> stillPieces_;  // Of the kept still bottom, what is copied: not what solid triangles paint over.
  std::map<std::pair<const Texture*, int>, Upload> uploads_;
  std::vector<Vec2> topDown_;
  std::int64_t frames_ = 0;
  StillBase still_;
  std::unique_ptr<SDL_Texture, Release> stillPicture_;  // What `still_` keeps, when it keeps anything.
  glm::ivec2 stillSize_{};
  int copiedBatches_ = 0;
  int framesWhole_ = 0;
  int framesInPart_ = 0;
};

}  // namespace engine
