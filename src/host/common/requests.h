// The player's requests that are no press, as each host hears them, kept
// until the game reads them through OptionsAsked and ForwardAsked
// (host.h): the Options window (F2, the page's Options button, the
// script's `options`) and Forward in the game's history (Ctrl+Y, the
// script's `forward`).
#pragma once

namespace host {

void AskForOptions();
void AskForForward();
// Back to no request, for a run afresh.
void ForgetRequests();

}  // namespace host
