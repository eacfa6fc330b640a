// The player's store: a few named texts the game keeps between runs
// ("settings", "game"). The desktop keeps files under the XDG folders, the
// page its localStorage, the scripted host memory or a folder it is given.
#pragma once

#include <string>

namespace host {

enum class StoreRead { Read, Missing, Failed };

// Missing: there is none yet. Failed: there is one that cannot be read
// (`why` says so). A text larger than MaxStoredText is not ours: Failed.
StoreRead ReadStored(const std::string& name, std::string& text, std::string& why);
// Replaces the text whole, atomically; false (with why) when it cannot, and
// what was stored stays as it was.
bool WriteStored(const std::string& name, const std::string& text, std::string& why);
// Where `name` is kept, for messages: a path, or "localStorage quorvel.NAME".
std::string StoredWhere(const std::string& name);

constexpr size_t MaxStoredText = 256 * 1024;

// The records of finished games (options/game_record.h), one a game: on
// the desktop each a file of its own in $XDG_DATA_HOME/quorvel/games/
// (the newest MaxFinishedGames kept), on the scripted host in its store
// folder's games/ or memory, on the page offered as a copy and a download.
// False (with why) when it could not be kept.
bool KeepFinishedGame(const std::string& text, std::string& why);
constexpr int MaxFinishedGames = 200;

// A record the player gave to be replayed since the last call (a file
// dropped on the page), with its name; false when none came.
bool RecordToReplay(std::string& text, std::string& name);
// Says why that record is not replayed, where the player sees it
// (standard error; the page's bar).
void RefuseRecord(const std::string& why);

// Whether an unfinished game is kept where the player has not said: on the
// page (a phone ends pages it is not showing), not on the desktop.
bool KeepsGamesByDefault();

}  // namespace host
