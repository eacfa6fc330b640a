// How loud the desktop's tones are: the volume option, the player's mute
// key and, with mute-when-hidden, the window minimised or hidden.
#pragma once

#include <SDL.h>

namespace host {

// The tones' loudness now, 0 to 1; read by the audio thread.
float ToneLoudness();

// The mute key (M alone, no modifier): mutes or sounds again for the run
// and says so in the window's title.
bool IsMuteKey(const SDL_Keysym& key);
void ToggleMute(SDL_Window* window);

// The window's title, which tells whether the tones are muted.
const char* WindowTitle();

}  // namespace host
