#include "engine/window/renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr std::int64_t FramesKeptUnused = 300;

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

void Renderer::Release::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void Renderer::Release::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Renderer::Renderer(SDL_Window* window) : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
  if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlend()) != 0) {
    throw std::runtime_error(std::string("OpenGL is not available (install libgl1-mesa-dri): ") + SDL_GetError());
  }
}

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
  const auto height = static_cast<float>(PixelSize().y);
  topDown_.clear();
  for (const DrawList::Corner& corner : frame.corners)
    topDown_.emplace_back(corner.position.x, height - corner.position.y);

  const Color32 background = Color32::From(frame.background);
  SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  std::size_t first = 0;
  for (const DrawList::Batch& batch : frame.batches) {
    const DrawList::Corner& corner = frame.corners[first];
    SDL_RenderGeometryRaw(renderer_.get(), batch.texture ? CopyOf(batch) : nullptr, &topDown_[first].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(&corner.color), sizeof corner, &corner.uv.x, sizeof corner,
                          batch.count, nullptr, 0, 0);
    first += batch.count;
  }
  SDL_RenderPresent(renderer_.get());
}

SDL_Texture* Renderer::CopyOf(const DrawList::Batch& batch) {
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
  } else if (edited) {
    const Picture part = texture.Pixels().Crop(*edited).Premultiplied();
    Write(copy.get(), part, glm::round(glm::clamp(edited->Min(), Vec2(0), texture.Size())));
  }
  return copy.get();
}

}  // namespace engine
