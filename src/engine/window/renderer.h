#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Puts frames into a window through the graphics card, and keeps the card's copy of each texture for as long as it
// keeps being drawn.
class Renderer {
 public:
  explicit Renderer(SDL_Window* window);  // Raises when the machine cannot draw.

  glm::ivec2 PixelSize() const;
  void Present(const DrawList& frame);
  // The card has lost what it held.
  void ForgetTextures() { uploads_.clear(); }

 private:
  struct Release {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };

  struct Upload {
    std::weak_ptr<Texture> source;
    std::unique_ptr<SDL_Texture, Release> copy;
    std::int64_t lastUsed = 0;
  };

  SDL_Texture* CopyOf(const DrawList::Batch& batch);

  std::unique_ptr<SDL_Renderer, Release> renderer_;
  std::map<std::pair<const Texture*, int>, Upload> uploads_;
  std::vector<Vec2> topDown_;
  std::int64_t frames_ = 0;
};

}  // namespace engine
