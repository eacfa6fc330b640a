// The player's request for the Options window, as each host hears it (F2,
// the page's Options button, the script's `options`), kept until the game
// reads it through OptionsAsked (host.h).
#pragma once

namespace host {

void AskForOptions();
// Back to no request, for a run afresh.
void ForgetOptionsRequest();

}  // namespace host
