// The Options window: what the player may turn on around the game, drawn as
// the Setup dialog is.
#pragma once

#include "options/settings.h"

// Draws the window over the game screen and changes `options` as its boxes
// are clicked, until Done. The caller saves and puts back what lies under
// it.
void OptionsDialog(Options& options);
