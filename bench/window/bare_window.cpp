// The least a game could do before its first picture: open a window of the game's shape, clear it once and show it.
// It is the yardstick that the game's own start is measured against, on the same desktop and in the same run.
#include "bare.h"

int main(int /*argc*/, char** /*argv*/) {
  const bare::Window bare("bare window");
  if (!bare.renderer) return 1;
  const auto show = [&bare] {
    bare.ClearToPaper();
    SDL_RenderPresent(bare.renderer);
  };
  show();

  // Shown again only when the desktop has lost it, as the game does.
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) show();
  }
  return 0;
}
