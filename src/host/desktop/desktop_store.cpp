// The store on the desktop: the settings under the XDG config folder, an
// unfinished game under the XDG state folder, the finished games under the
// XDG data folder.
#include <cstdio>
#include <ctime>

#include "host/common/file_store.h"
#include "host/common/game_files.h"
#include "host/store.h"

namespace host {

namespace {

std::string PathOf(const std::string& name) {
  if (name == "settings") return XdgFile("XDG_CONFIG_HOME", ".config", "quorvel/settings.conf");
  if (name == "game") return XdgFile("XDG_STATE_HOME", ".local/state", "quorvel/unfinished-game.txt");
  return {};
}

}  // namespace

StoreRead ReadStored(const std::string& name, std::string& text, std::string& why) {
  if (!StoreNameKnown(name)) {
    why = "no store named " + name;
    return StoreRead::Failed;
  }
  const std::string path = PathOf(name);
  // No home: nothing was kept; what is chosen lasts for this run.
  if (path.empty()) return StoreRead::Missing;
  return ReadStoredFile(path, text, why);
}

bool WriteStored(const std::string& name, const std::string& text, std::string& why) {
  const std::string path = StoreNameKnown(name) ? PathOf(name) : std::string();
  if (path.empty()) {
    why = StoreNameKnown(name) ? "no home folder to keep it in (HOME is not set)" : "no store named " + name;
    return false;
  }
  return WriteStoredFile(path, text, why);
}

std::string StoredWhere(const std::string& name) {
  const std::string path = PathOf(name);
  return path.empty() ? "no file (HOME is not set)" : path;
}

bool KeepsGamesByDefault() { return false; }

bool KeepFinishedGame(const std::string& text, std::string& why) {
  // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
  const std::string folder = XdgFile("XDG_DATA_HOME", ".local/share", "quorvel/games");
  if (folder.empty()) {
    why = "no home folder to keep it in (HOME is not set)";
    return false;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return WriteGameFile(folder, text, local, MaxFinishedGames, why);
}

// The desktop's record to replay comes at the start (--replay), not now.
bool RecordToReplay(std::string&, std::string&) { return false; }

void RefuseRecord(const std::string& why) { std::fprintf(stderr, "quorvel: %s\n", why.c_str()); }

}  // namespace host
