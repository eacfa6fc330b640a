/*
 * Keeps the request as one flag: asking again before OptionsAsked reads and clears it adds
 * nothing.
 */
#include "host/common/options_request.h"

#include "host/host.h"

namespace host {

namespace {
bool Asked = false;
}  // namespace

void AskForOptions() { Asked = true; }
void ForgetOptionsRequest() { Asked = false; }

bool OptionsAsked() {
  const bool asked = Asked;
  Asked = false;
  return asked;
}

}  // namespace host
