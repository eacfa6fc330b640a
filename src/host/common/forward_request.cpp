/*
 * Keeps the request as one flag: repeated asks count once, and ForwardAsked clears it on reading.
 */
#include "host/common/forward_request.h"

#include "host/host.h"

namespace host {

namespace {
bool Asked = false;
}  // namespace

void AskForForward() { Asked = true; }
void ForgetForwardRequest() { Asked = false; }

bool ForwardAsked() {
  const bool asked = Asked;
  Asked = false;
  return asked;
}

}  // namespace host
