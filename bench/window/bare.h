#pragma once

// What the two bare windows, the yardsticks of the measuring scripts, have in common: a window of the game's shape, as
// large a share of the desktop as the game's own takes, with the paper colour that tells a picture from none.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace bare {

constexpr float ShapeWidth = 720, ShapeHeight = 1280;  // The game's canvas.
constexpr float ShareOfDesktop = 0.9F;                 // As the game's own window takes.
constexpr Uint8 Paper[] = {0xF6, 0xEC, 0xD8};          // Not black, so that the picture can be told from no picture.

// Owns SDL for the program's run. Without a window or a renderer, `renderer` is null and SDL's error has been printed.
struct Window {
  explicit Window(const char* title) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "%s\n", SDL_GetError());
      return;
    }
    SDL_Rect desktop{.w = static_cast<int>(ShapeWidth), .h = static_cast<int>(ShapeHeight)};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float scale = std::min(desktop.w / ShapeWidth, desktop.h / ShapeHeight) * ShareOfDesktop;
    width = static_cast<int>(ShapeWidth * scale);
    height = static_cast<int>(ShapeHeight * scale);
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) std::fprintf(stderr, "%s\n", SDL_GetError());
  }
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void ClearToPaper() const {
    SDL_SetRenderDrawColor(renderer, Paper[0], Paper[1], Paper[2], SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0;
};

}  // namespace bare
