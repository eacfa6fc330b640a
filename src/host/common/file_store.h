// The store as files, for the hosts that have a file system.
#pragma once

#include <string>

#include "host/store.h"

namespace host {

// An XDG base folder's file: `file` under the variable's folder when it
// holds an absolute path (a relative one is to be ignored), else under
// HOME's `underHome`; "" without either.
std::string XdgFile(const char* variable, const char* underHome, const std::string& file);

// Only the store's own names, so that a name can never lead elsewhere.
bool StoreNameKnown(const std::string& name);

StoreRead ReadStoredFile(const std::string& path, std::string& text, std::string& why);
// Makes the folders it needs (private to the user), then writes as
// ReplaceFile writes.
bool WriteStoredFile(const std::string& path, const std::string& text, std::string& why);

}  // namespace host
