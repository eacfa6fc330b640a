/*
 * Holds two flags that a host raises and the game's reads lower, so repeated asks before a read
 * count as one.
 */
#include "host/common/requests.h"

#include "host/host.h"

namespace host {

namespace {

bool OptionsRequested = false, ForwardRequested = false;

// Each request is read once.
bool Take(bool& requested) {
  const bool asked = requested;
  // Cleared only after the copy, or the answer would be lost.
  requested = false;
  return asked;
}

}  // namespace

void AskForOptions() { OptionsRequested = true; }
void AskForForward() { ForwardRequested = true; }
void ForgetRequests() { OptionsRequested = ForwardRequested = false; }

bool OptionsAsked() { return Take(OptionsRequested); }
bool ForwardAsked() { return Take(ForwardRequested); }

}  // namespace host
