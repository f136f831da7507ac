// The least a game could do to turn one picture as large as its window over a still background, 60 times a second:
// each frame clears the window to the background's colour and draws the picture whole, turned a little further, as a
// plain SDL program would. It is the yardstick that the game's moving screens are measured against, on the same
// desktop and in the same run.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "bare.h"

namespace {

constexpr double DegreesPerSecond = 15;  // As fast as the quicker wheel of light behind an award.

// Rings and spokes of warm colour with soft edges, half see-through, its colours multiplied by alpha as the game's.
SDL_Texture* MakePicture(SDL_Renderer* renderer, int width, int height) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double dx = x - width / 2.0, dy = y - height / 2.0;
      const double wave = 0.5 + 0.5 * std::sin(std::atan2(dy, dx) * 12 + std::hypot(dx, dy) / 40);
      const auto alpha = static_cast<Uint32>(255 * wave);
      const auto red = static_cast<Uint32>(200 + 55 * wave), green = static_cast<Uint32>(150 + 80 * wave);
      pixels[static_cast<std::size_t>(y) * width + x] =
          (alpha << 24) | ((80 * alpha / 255) << 16) | ((green * alpha / 255) << 8) | (red * alpha / 255);
    }
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
  SDL_SetTextureBlendMode(
      texture,
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // Turned, it is smoothed as the game's pictures are.
  return texture;
}

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
  const bare::Window bare("bare turning");
  if (!bare.renderer) return 1;
  SDL_Renderer* renderer = bare.renderer;
  SDL_Texture* picture = MakePicture(renderer, bare.width, bare.height);

  using Clock = std::chrono::steady_clock;
  constexpr auto FrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
  const Clock::time_point start = Clock::now();
  Clock::time_point due = start;
  for (bool running = true; running;) {
    for (SDL_Event event; SDL_PollEvent(&event);) running = running && event.type != SDL_QUIT;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    bare.ClearToPaper();
    SDL_RenderCopyEx(renderer, picture, nullptr, nullptr, seconds * DegreesPerSecond, nullptr, SDL_FLIP_NONE);
    SDL_RenderPresent(renderer);
    due = std::max(due + FrameTime, Clock::now());
    std::this_thread::sleep_until(due);
  }
  SDL_DestroyTexture(picture);
  return 0;
}
