#include "engine/window/renderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/graphics/frame_damage.h"
#include "engine/window/desktop_errors.h"
#include "engine/window/partial_present.h"

namespace engine {
namespace {

constexpr std::int64_t FramesKeptUnused = 300;
// In pixels, of a triangle that is drawn without blending where it may be: a smaller one would cost a drawing call
// more than it spares in pixels.
constexpr float SolidTriangleArea = 2048;

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Rows go up as they are, bottom first; since v also counts from the bottom, nothing needs flipping.
void Write(SDL_Texture* copy, const Picture& pixels, glm::ivec2 corner) {
  const SDL_Rect area{corner.x, corner.y, pixels.Width(), pixels.Height()};
  if (!pixels.IsEmpty()) SDL_UpdateTexture(copy, &area, pixels.Pixels().data(), pixels.Width() * sizeof(Color32));
}

}  // namespace

std::string RefusedOpenGl(const std::string& error) {
  std::string text = "the desktop refused OpenGL: " + error;
  if (const char* indirect = SDL_getenv("LIBGL_ALWAYS_INDIRECT"); indirect && std::string_view(indirect) != "0") {
    text += "; LIBGL_ALWAYS_INDIRECT asks for indirect OpenGL, which this X server does not allow";
  }
  return text;
}

void Renderer::Release::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void Renderer::Release::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Renderer::Renderer(SDL_Window* window, bool changesOnly) {
  DesktopErrors refused;
  renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
  if (const std::optional<std::string> error = refused.First(window)) {
    throw std::runtime_error(RefusedOpenGl(*error));
  }
  if (!renderer_) {
    throw std::runtime_error(std::string("OpenGL is not available (install libgl1-mesa-dri): ") + SDL_GetError());
  }
  SDL_RendererInfo info;
  if (SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlend()) != 0) {
    // SDL's own software renderer, for one, cannot blend as the game's pictures need.
    const std::string name = SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "?";
    throw std::runtime_error("the renderer \"" + name +
                             "\" cannot blend the game's pictures; use opengl or opengles2 (" + SDL_GetError() + ")");
  }
  // OpenGL ES keeps the back buffer as OpenGL does, and GLX shows a part of it for either.
  const auto keepsBackBuffer = [](std::string_view name) { return name == "opengl" || name == "opengles2"; };
  if (changesOnly && SDL_GetRendererInfo(renderer_.get(), &info) == 0 && keepsBackBuffer(info.name)) {
    partial_ = PartialPresent::For(window);
  }
}

Renderer::~Renderer() = default;

glm::ivec2 Renderer::PixelSize() const {
  glm::ivec2 size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void Renderer::Present(const DrawList& frame) {
  ++frames_;
  std::erase_if(uploads_, [this](const auto& entry) {
    return entry.second.source.expired() || frames_ - entry.second.lastUsed > FramesKeptUnused;
  });
  hidden_ = frame.HiddenBatches([this](const DrawList::Batch& batch) {
    if (!batch.texture) return true;
    const auto upload = uploads_.find({batch.texture.get(), batch.halvings});
    return upload != uploads_.end() && upload->second.opaque && !batch.texture->EditedArea();
  });
  FindSolidTriangles(frame);
  const glm::ivec2 size = PixelSize();
  topDown_.clear();
  for (const DrawList::Corner& corner : frame.corners)
    topDown_.emplace_back(corner.position.x, static_cast<float>(size.y) - corner.position.y);

  if (!partial_) {
    Draw(frame, nullptr, KeepStillBase(frame, FrameDamage::Whole(Vec2(size))));
    SDL_RenderPresent(renderer_.get());
    last_ = frame;
    ++framesWhole_;
    return;
  }
  if (!partial_->CopiesToFront()) return PresentSwapped(frame, size);
  if (bufferSize_ != size) return PresentResized(frame, size);
  const std::vector<Rect> areas =
      shown_ ? FrameDamage::Between(last_, frame, Vec2(size)) : FrameDamage::Whole(Vec2(size));
  if (!areas.empty()) ++(shown_ ? framesInPart_ : framesWhole_);
  const StillBase::Plan base = KeepStillBase(frame, areas);
  for (const Rect& area : areas) Draw(frame, &area, base);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderFlush(renderer_.get());
  for (const Rect& area : areas) partial_->Show(area);
  partial_->Send();
  last_ = frame;
  shown_ = true;
}

void Renderer::PresentResized(const DrawList& frame, glm::ivec2 size) {
  // The swap shows the last frame once more, as the window still does, and has the driver size the back buffer anew.
  // Before the first frame the back buffer holds nothing worth showing.
  if (frames_ == 1) {
    const Color32 background = Color32::From(frame.background);
    SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
  }
  SDL_RenderPresent(renderer_.get());
  shown_ = false;
  bufferSize_.reset();
  Draw(frame, nullptr, KeepStillBase(frame, FrameDamage::Whole(Vec2(size))));
  ++framesWhole_;
  last_ = frame;
  SDL_RenderFlush(renderer_.get());
  // The driver took the size that the window had while it drew. Is that still the size that this frame was drawn
  // for? If the desktop is already further, its news is on the way and brings another frame; until then this one is
  // shown whole by a swap, which fits any size.
  if (partial_->DesktopSize() != size) return SDL_RenderPresent(renderer_.get());
  partial_->Show(FrameDamage::Whole(Vec2(size)).front());
  partial_->Send();
  bufferSize_ = size;
  shown_ = true;
}

void Renderer::PresentSwapped(const DrawList& frame, glm::ivec2 size) {
  // The swaps so far were of another size, or the window's picture may be gone: whatever the back buffer holds, the
  // frame is drawn and shown whole.
  const bool known = shown_ && bufferSize_ == size;
  const std::vector<Rect> changed =
      known ? FrameDamage::Between(last_, frame, Vec2(size)) : FrameDamage::Whole(Vec2(size));
  if (changed.empty()) {  // The window shows this very picture: nothing is drawn, nothing swapped.
    last_ = frame;
    return;
  }
  // Asked before anything is drawn into the back buffer.
  const std::vector<Rect> areas =
      known ? PartialPresent::ToDraw(partial_->BufferAge(), changed, swapped_) : std::vector<Rect>{};
  const StillBase::Plan base = KeepStillBase(frame, areas.empty() ? FrameDamage::Whole(Vec2(size)) : areas);
  if (areas.empty()) {
    Draw(frame, nullptr, base);
    ++framesWhole_;
  } else {
    for (const Rect& area : areas) Draw(frame, &area, base);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    ++framesInPart_;
  }
  if (partial_->SwapsWithDamage()) {
    SDL_RenderFlush(renderer_.get());
    partial_->SwapWithDamage(changed);
  } else {
    SDL_RenderPresent(renderer_.get());
  }
  if (!known) swapped_.clear();
  swapped_.push_back(changed);
  if (swapped_.size() > PartialPresent::MostBufferAge) swapped_.pop_front();
  last_ = frame;
  shown_ = true;
  bufferSize_ = size;
}

Picture Renderer::ReadPixels() const {
  const glm::ivec2 size = PixelSize();
  Picture picture(size.x, size.y);
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(),
                       size.x * static_cast<int>(sizeof(Color32)));
  picture.FlipRows();
  return picture;
}

StillBase::Plan Renderer::KeepStillBase(const DrawList& frame, std::span<const Rect> areas) {
  SDL_Renderer* renderer = renderer_.get();
  const glm::ivec2 size = PixelSize();
  if (stillSize_ != size) still_.Forget();
  StillBase::Plan base = still_.Follow(last_, frame, Vec2(size), areas);
  if (still_.Kept() == 0) stillPicture_.reset();
  if (base.drawAnew) {
    if (!stillPicture_ || stillSize_ != size) {
      stillPicture_.reset(
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
      stillSize_ = size;
      // Copied pixel for pixel, over all that was there.
      SDL_SetTextureBlendMode(stillPicture_.get(), SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(stillPicture_.get(), SDL_ScaleModeNearest);
    }
    if (!stillPicture_ || SDL_SetRenderTarget(renderer, stillPicture_.get()) != 0) {
      still_.Forget();
      stillPicture_.reset();
      copiedBatches_ = 0;
      return {};
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    Draw(frame, nullptr, base, /*bottomOnly=*/true);
    SDL_SetRenderTarget(renderer, nullptr);
  }
  copiedBatches_ = base.batches;
  FindStillPieces(frame, base);
  return base;
}

void Renderer::FindSolidTriangles(const DrawList& frame) {
  solid_.assign(frame.corners.size() / 3, false);
  flat_.assign(frame.corners.size() / 3, false);
  flatColors_.resize(frame.corners.size());
  constexpr Color32 White{255, 255, 255, 255};
  std::size_t first = 0;
  for (const DrawList::Batch& batch : frame.batches) {
    const std::size_t end = first + static_cast<std::size_t>(batch.count);
    const Upload* upload = nullptr;
    if (batch.texture) {
      // A picture that the card does not have yet, or whose pixels changed since, is judged once it has them.
      const auto found = uploads_.find({batch.texture.get(), batch.halvings});
      if (found == uploads_.end() || batch.texture->EditedArea()) {
        first = end;
        continue;
      }
      upload = &found->second;
    }
    for (std::size_t at = first; at + 2 < end; at += 3) {
      const DrawList::Corner *a = &frame.corners[at], *b = a + 1, *c = a + 2;
      const Vec2 ab = b->position - a->position, ac = c->position - a->position;
      if (std::abs(ab.x * ac.y - ac.x * ab.y) / 2 < SolidTriangleArea) continue;
      const Vec2 low = glm::min(a->uv, glm::min(b->uv, c->uv)), high = glm::max(a->uv, glm::max(b->uv, c->uv));
      // Untinted, a picture of one colour there paints just that colour, to the last bit.
      if (upload && a->color == White && b->color == White && c->color == White) {
        if (const std::optional<Color32> color = upload->texels.OneColor(low, high)) {
          flat_[at / 3] = true;
          std::fill_n(&flatColors_[at], 3, *color);
          solid_[at / 3] = color->a == 255;
          continue;
        }
      }
      if (a->color.a != 255 || b->color.a != 255 || c->color.a != 255) continue;
      solid_[at / 3] = !upload || upload->texels.IsOpaque(low, high);
    }
    first = end;
  }
}

void Renderer::FindStillPieces(const DrawList& frame, const StillBase::Plan& base) {
  stillPieces_.clear();
  if (base.batches == 0) return;
  const glm::ivec2 size = PixelSize();
  covered_.Reset(size);
  std::size_t first = static_cast<std::size_t>(base.corners);
  for (std::size_t index = static_cast<std::size_t>(base.batches); index < frame.batches.size();
       first += static_cast<std::size_t>(frame.batches[index++].count)) {
    if (hidden_[index]) continue;
    const std::size_t end = first + static_cast<std::size_t>(frame.batches[index].count);
    for (std::size_t at = first; at + 2 < end; at += 3) {
      if (!solid_[at / 3]) continue;
      // Two that fill an upright rectangle, as most pictures are drawn, cover it together.
      if (at + 5 < end && solid_[at / 3 + 1]) {
        if (const auto rectangle = DrawList::FilledRectangle(std::span(frame.corners).subspan(at, 6))) {
          covered_.Cover(*rectangle);
          at += 3;
          continue;
        }
      }
      covered_.Cover(std::span(frame.corners).subspan(at).first<3>());
    }
  }
  if (covered_.Any()) {
    stillPieces_ = covered_.Uncovered();
  } else {
    stillPieces_.push_back(FrameDamage::Whole(Vec2(size)).front());
  }
}

void Renderer::Draw(const DrawList& frame, const Rect* area, const StillBase::Plan& base, bool bottomOnly) {
  SDL_Renderer* renderer = renderer_.get();
  const bool overStill = base.batches > 0 && !bottomOnly;
  const Color32 background = Color32::From(frame.background);
  SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
  if (area) {
    const SDL_Rect clip{TruncateToInt(area->x), PixelSize().y - TruncateToInt(area->Max().y),
                        TruncateToInt(area->width), TruncateToInt(area->height)};
    SDL_RenderSetClipRect(renderer, &clip);
    if (!overStill) {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer, &clip);
      SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend());
    }
  } else if (!overStill) {
    SDL_RenderClear(renderer);
  }
  if (overStill) {
    // Pixel for pixel; what solid triangles will paint over is left as it is.
    const int height = PixelSize().y;
    for (const Rect& piece : stillPieces_) {
      if (area && !piece.Overlaps(*area)) continue;
      const SDL_Rect copy{TruncateToInt(piece.x), height - TruncateToInt(piece.Max().y), TruncateToInt(piece.width),
                          TruncateToInt(piece.height)};
      SDL_RenderCopy(renderer, stillPicture_.get(), &copy, &copy);
    }
  }

  const auto kept = static_cast<std::size_t>(base.batches);
  int first = overStill ? base.corners : 0;
  for (std::size_t index = overStill ? kept : 0; index < (bottomOnly ? kept : frame.batches.size()); ++index) {
    const DrawList::Batch& batch = frame.batches[index];
    if (hidden_[index]) {
      first += batch.count;
      continue;
    }
    SDL_Texture* texture = batch.texture ? CopyOf(batch).copy.get() : nullptr;
    const DrawList::Corner& corner = frame.corners[first];
    // In runs of triangles that blend and of those that need not, and of those that need not their picture. The card
    // would cut away those outside the area, but only after working on them.
    for (int at = 0; at < batch.count;) {
      const auto triangle = [first](int at) { return static_cast<std::size_t>(first + at) / 3; };
      const bool solid = solid_[triangle(at)], flat = flat_[triangle(at)];
      indices_.clear();
      for (; at < batch.count && solid_[triangle(at)] == solid && flat_[triangle(at)] == flat; at += 3) {
        if (!area || TriangleBounds(&frame.corners[static_cast<std::size_t>(first + at)]).Overlaps(*area))
          indices_.insert(indices_.end(), {at, at + 1, at + 2});
      }
      if (indices_.empty()) continue;
      const SDL_BlendMode blend = solid ? SDL_BLENDMODE_NONE : PremultipliedBlend();
      SDL_Texture* drawn = flat ? nullptr : texture;
      if (drawn) {
        SDL_SetTextureBlendMode(drawn, blend);
      } else {
        SDL_SetRenderDrawBlendMode(renderer, blend);
      }
      const SDL_Color* colors = flat ? reinterpret_cast<const SDL_Color*>(&flatColors_[static_cast<std::size_t>(first)])
                                     : reinterpret_cast<const SDL_Color*>(&corner.color);
      SDL_RenderGeometryRaw(renderer, drawn, &topDown_[static_cast<std::size_t>(first)].x, sizeof(Vec2), colors,
                            flat ? static_cast<int>(sizeof(Color32)) : static_cast<int>(sizeof corner), &corner.uv.x,
                            sizeof corner, batch.count, indices_.data(), static_cast<int>(indices_.size()),
                            sizeof(int));
    }
    if (texture) SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend());
    first += batch.count;
  }
}

Renderer::Upload& Renderer::CopyOf(const DrawList::Batch& batch) {
  Texture& texture = *batch.texture;
  const std::optional<Rect> edited = texture.TakeEditedArea();
  const auto [entry, isNew] = uploads_.try_emplace({&texture, batch.halvings}, Upload{.source = batch.texture});
  auto& copy = entry->second.copy;
  entry->second.lastUsed = frames_;

  if (isNew) {
    const Picture pixels = texture.ForDrawing(batch.halvings);
    copy.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.Width(),
                                 pixels.Height()));
    SDL_SetTextureBlendMode(copy.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    Write(copy.get(), pixels, {0, 0});
    if (copy) entry->second.texels = TexelBlocks(pixels);
    entry->second.opaque = entry->second.texels.Whole();
  } else if (edited) {
    entry->second.opaque = false;
    entry->second.texels = {};
    const Picture part = texture.Pixels().Crop(*edited).Premultiplied();
    Write(copy.get(), part, glm::round(glm::clamp(edited->Min(), Vec2(0), texture.Size())));
  }
  return entry->second;
}

}  // namespace engine
