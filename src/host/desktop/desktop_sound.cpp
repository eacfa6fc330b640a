/*
 * Keeps the sound settings and window state in atomics, so the audio thread can read them without
 * a lock. ToneLoudness combines them afresh on each call, and the title follows the same mute
 * flag.
 */
#include "host/desktop/desktop_sound.h"

#include <algorithm>
#include <atomic>

#include "host/host.h"

namespace host {
namespace {

std::atomic<int> volume{10};
std::atomic<bool> muted{false};
std::atomic<bool> muteWhenHidden{false};
std::atomic<bool> hidden{false};

// The window's events as they are queued: the host's own loop need not
// know that sound cares whether it is shown.
int WatchWindow(void*, SDL_Event* e) {
  if (e->type != SDL_WINDOWEVENT) return 0;
  switch (e->window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      hidden.store(true);
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      hidden.store(false);
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace

// Clamping keeps ToneLoudness within 0 to 1: 14 is stored as 10 and gives 1.0.
void SetToneVolume(int level) { volume.store(std::clamp(level, 0, 10)); }

void SetMuteWhenHidden(bool on) {
  static bool watching = false;
  // Added once and never removed; switching the option off only makes ToneLoudness ignore hidden.
  if (on && !watching) SDL_AddEventWatch(WatchWindow, nullptr);
  watching = watching || on;
  muteWhenHidden.store(on);
}

float ToneLoudness() {
  if (muted.load() || (muteWhenHidden.load() && hidden.load())) return 0;
  return volume.load() / 10.0f;
}

bool IsMuteKey(const SDL_Keysym& key) {
  // Shift and Caps Lock do not block the key.
  return key.sym == SDLK_m && !(key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI));
}

void ToggleMute(SDL_Window* window) {
  muted.store(!muted.load());
  // Must follow the store, since WindowTitle reads the new flag.
  if (window) SDL_SetWindowTitle(window, WindowTitle());
}

const char* WindowTitle() { return muted.load() ? "VGA-Quorvel (muted)" : "VGA-Quorvel"; }

}  // namespace host
