// The browser program: the game over the page's canvas host. Its end goes
// to the page through exit, as a failed start does.
#include <cstdlib>

#include "game/program.h"

int main() { std::exit(QuorvelMain()); }
