// The desktop window's display going away under the program.
#pragma once

struct SDL_Window;

namespace host {

// From now on, a lost connection to the X server that shows `window` ends
// the program at the next call on it, with exit code 1 and a line on
// stderr, and without a further call on that connection. Nothing happens
// for windows of other video drivers. A request the server refuses is said
// once on stderr and the program goes on.
void EndProgramIfDisplayLost(SDL_Window* window);

}  // namespace host
