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

// The same, before SDL's video starts: SDL keeps the handlers it finds and
// puts them back as it ends, while the server still answers its last
// requests (which a window already gone refuses), so those must be these
// too and not Xlib's own, which exits with code 1.
void TakeDisplayErrorsFromTheStart();

}  // namespace host
