/*
 * Holds the one current copy of the settings, filled by LoadSettings and replaced by
 * StoreSettings. Trouble with the store is reported on standard error and never stops the game: a
 * failed load leaves the defaults, and a failed save still applies for this run.
 */
#include "options/stored_settings.h"

#include <cstdio>
#include <string>

#include "host/host.h"
#include "host/store.h"

namespace {

Settings Current;
bool WriteFailedSaid = false;

// The defaults: the old game's, but that the page keeps an unfinished game,
// as a phone ends pages it is not showing.
Settings Defaults() {
  Settings s;
  s.Opt.KeepGame = host::KeepsGamesByDefault();
  return s;
}

}  // namespace

void LoadSettings() {
  Current = Defaults();
  WriteFailedSaid = false;
  std::string text, why;
  switch (host::ReadStored("settings", text, why)) {
    case host::StoreRead::Missing: return;
    case host::StoreRead::Failed: break;
    case host::StoreRead::Read:
      // A refused text leaves Current as it was, that is the defaults set above, so falling
      // through needs no reset.
      if (ParseSettings(text, Current, why, Defaults())) return;
      why = host::StoredWhere("settings") + ": " + why;
      break;
  }
  std::fprintf(stderr, "quorvel: %s; the settings are the defaults\n", why.c_str());
}

const Settings& CurrentSettings() { return Current; }

bool MotionReduced() { return Current.Opt.ReducedMotion || host::ReducedMotion(); }

void StoreSettings(const Settings& settings) {
  Current = settings;
  std::string why;
  // Repeated failures are reported once until the next LoadSettings, but each call still tries to
  // write.
  if (host::WriteStored("settings", FormatSettings(settings), why) || WriteFailedSaid) return;
  WriteFailedSaid = true;
  std::fprintf(stderr, "quorvel: the settings are not kept: %s; they hold for this run\n", why.c_str());
}
