// Xlib answers a lost connection with exit(1), and the exit handlers would
// then close the window: SDL 2 waits there for the dead server's reply for
// ever, at 100 % of a core. So the program ends here without its exit
// handlers (_exit, which ends the audio thread with it and leaves the sound
// device to the system to release). The game calls on the connection all
// the time, a waiting one too (its sleeps wake when the connection ends),
// and is never busy long without: the loss is met at once.
#include "host/desktop/display_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

namespace host {
namespace {

int OnIoError(Display*) {
  static const char line[] = "quorvel: lost the connection to the display\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
  _exit(1);
}

// A request that fails on the server (a window gone while the window
// manager and the program close it at once) harms nothing; Xlib's default
// handler would end the program with exit code 1 all the same. Said once.
int OnProtocolError(Display*, XErrorEvent* error) {
  static bool said = false;
  if (said) return 0;
  said = true;
  char line[120];
  const int n = std::snprintf(line, sizeof line, "quorvel: the display refused a request (error %d, request %d), going on\n",
                              error->error_code, error->request_code);
  if (n > 0) [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, static_cast<size_t>(n));
  return 0;
}

// On the Xlib that SDL uses: it links Xlib or loads it itself, and the
// window's output links it too.
void SetHandlers() {
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib) return;
  using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);
  if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler")))
    setHandler(OnIoError);
  using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
  if (const auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler")))
    setHandler(OnProtocolError);
}

}  // namespace

void TakeDisplayErrorsFromTheStart() { SetHandlers(); }

void EndProgramIfDisplayLost(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  SetHandlers();
}

}  // namespace host
