// The desktop program: the game over the SDL window host.
#include "game/program.h"

int main() { return QuorvelMain(); }
