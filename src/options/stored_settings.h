// The settings as the store keeps them: read once at the start, written
// whenever the player changes what is kept.
#pragma once

#include "options/settings.h"

// Reads the store's "settings". Missing: the defaults, silently. Damaged
// or unreadable: the defaults and one line on standard error; the text is
// left as it is until the game writes a valid one.
void LoadSettings();
const Settings& CurrentSettings();
// Keeps `settings` for this run and writes them; a failed write says so on
// standard error once a run, and the game goes on with them for this run.
void StoreSettings(const Settings& settings);

// A new stone shows at once and nothing flashes: the Reduced motion option,
// or the player's system asking for less motion (host::ReducedMotion).
bool MotionReduced();
