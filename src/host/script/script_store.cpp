/*
 * Keeps the named texts and the finished games' records either in this process's memory or as
 * files. The folder path alone decides which: reading, writing and keeping a game each look at it
 * afresh, and an empty path means memory. A name that StoreNameKnown does not accept is refused
 * before either is touched. Setting a folder moves nothing across, and ClearStore empties the
 * memory but leaves files and the folder setting alone.
 */
#include "host/script/script_store.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

#include "host/common/file_store.h"
#include "host/common/game_files.h"
#include "host/store.h"

namespace {

std::string Folder;
std::map<std::string, std::string> Memory;
std::vector<std::string> Finished;

std::string PathOf(const std::string& name) { return Folder + "/" + name + ".txt"; }

}  // namespace

namespace script {

void SetStoreFolder(const std::string& folder) { Folder = folder; }
void ClearStore() {
  Memory.clear();
  Finished.clear();
}
const std::vector<std::string>& FinishedGames() { return Finished; }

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

bool KeepFinishedGame(const std::string& text, std::string& why) {
  if (Folder.empty()) {
    Finished.push_back(text);
    // One record comes in per call, so dropping one holds the limit: with 200 kept, the next makes
    // 201 and the oldest, at the front, goes.
    if (Finished.size() > static_cast<size_t>(MaxFinishedGames)) Finished.erase(Finished.begin());
    return true;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return WriteGameFile(Folder + "/games", text, local, MaxFinishedGames, why);
}

// The script's record to replay comes at the start (--replay).
bool RecordToReplay(std::string&, std::string&) { return false; }

void RefuseRecord(const std::string& why) { std::fprintf(stderr, "quorvel: %s\n", why.c_str()); }

}  // namespace host
