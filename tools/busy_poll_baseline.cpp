// The comparison for scripts/bench_desktop.sh: a 640 x 480 window whose wait
// for a click polls the mouse without ever sleeping, as a DOS program's wait
// loop does. Built by the script alone, not by the game's CMake.
#define SDL_MAIN_HANDLED
#include <SDL.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("busy-poll-baseline", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 170, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  for (;;) {
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) {
        SDL_Quit();
        return 0;
      }
    int x = 0, y = 0;
    if (SDL_GetMouseState(&x, &y) & SDL_BUTTON(SDL_BUTTON_LEFT)) {
      SDL_Quit();
      return 0;
    }
  }
}
