// The program's entry, shared by every host's main: starts the platform
// services, runs the game loop and gives the exit code.
#pragma once

int QuorvelMain();
