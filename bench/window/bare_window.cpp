// The least a game could do before its first picture: open a window of the game's shape, clear it once and show it.
// It is the yardstick that the game's own start is measured against, on the same desktop and in the same run.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr float ShapeWidth = 720, ShapeHeight = 1280;  // The game's canvas.
constexpr float ShareOfDesktop = 0.9F;                 // As the game's own window takes.
constexpr Uint8 Paper[] = {0xF6, 0xEC, 0xD8};          // Not black, so that the picture can be told from no picture.

void Show(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, Paper[0], Paper[1], Paper[2], SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  SDL_Rect desktop{.w = static_cast<int>(ShapeWidth), .h = static_cast<int>(ShapeHeight)};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float scale = std::min(desktop.w / ShapeWidth, desktop.h / ShapeHeight) * ShareOfDesktop;
  SDL_Window* window =
      SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(ShapeWidth * scale), static_cast<int>(ShapeHeight * scale), SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  Show(renderer);

  // Shown again only when the desktop has lost it, as the game does.
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Show(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
