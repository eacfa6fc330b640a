// A request the X server refuses while the program runs: a client message
// sent to a window that is already gone, as when the window manager and
// the program close a window at once. The program must go on, and end with
// code 0 when the refusal comes only as SDL closes its display.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>

#include "host/desktop/display_loss.h"

int main() {
  host::TakeDisplayErrorsFromTheStart();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    return 2;
  }
  SDL_Window* window = SDL_CreateWindow("protocol error", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    std::fprintf(stderr, "no X11 window\n");
    return 2;
  }
  host::EndProgramIfDisplayLost(window);
  Display* display = info.info.x11.display;
  const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 8, 8, 0, 0, 0);
  XDestroyWindow(display, gone);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = gone;
  event.xclient.format = 32;
  XSendEvent(display, gone, False, NoEventMask, &event);
  XSync(display, False);
  std::puts("went on");
  std::fflush(stdout);
  // Refused again, heard only as SDL's end closes the display.
  XSendEvent(display, gone, False, NoEventMask, &event);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
