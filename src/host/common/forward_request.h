// The player's request to go Forward in the game's history, as each host
// hears it (Ctrl+Y, the script's `forward`), kept until the game reads it
// through ForwardAsked (host.h).
#pragma once

namespace host {

void AskForForward();
// Back to no request, for a run afresh.
void ForgetForwardRequest();

}  // namespace host
