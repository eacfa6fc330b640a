/*
 * Searches NoKeys for a scancode, turning 0 away first because it fills the table's empty slots;
 * the joined names are built once and kept.
 */
#include "host/common/no_keys.h"

#include <string>

namespace host {

bool IsNoKeyScancode(int scancode) {
  if (scancode == 0) return false;
  for (const NoKey& k : NoKeys)
    for (int s : k.Scancodes)
      if (s == scancode) return true;
  return false;
}

const char* NoKeyNames() {
  static const std::string names = [] {
    std::string all;
    for (const NoKey& k : NoKeys) all += std::string(k.Name) + ' ';
    return all;
  }();
  return names.c_str();
}

}  // namespace host
