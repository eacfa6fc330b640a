#include "host/script/script_store.h"

#include <map>

#include "host/common/file_store.h"
#include "host/store.h"

namespace {

std::string Folder;
std::map<std::string, std::string> Memory;

std::string PathOf(const std::string& name) { return Folder + "/" + name + ".txt"; }

}  // namespace

namespace script {

void SetStoreFolder(const std::string& folder) { Folder = folder; }
void ClearStore() { Memory.clear(); }

}  // namespace script

namespace host {

StoreRead ReadStored(const std::string& name, std::string& text, std::string& why) {
  if (!StoreNameKnown(name)) {
    why = "no store named " + name;
    return StoreRead::Failed;
  }
  if (!Folder.empty()) return ReadStoredFile(PathOf(name), text, why);
  const auto found = Memory.find(name);
  if (found == Memory.end()) return StoreRead::Missing;
  text = found->second;
  return StoreRead::Read;
}

bool WriteStored(const std::string& name, const std::string& text, std::string& why) {
  if (!StoreNameKnown(name)) {
    why = "no store named " + name;
    return false;
  }
  if (!Folder.empty()) return WriteStoredFile(PathOf(name), text, why);
  Memory[name] = text;
  return true;
}

std::string StoredWhere(const std::string& name) { return Folder.empty() ? "memory " + name : PathOf(name); }

bool KeepsGamesByDefault() { return false; }

}  // namespace host
