// The finished games' records as files in a folder, for the hosts with a
// file system: each named by the date and time it ended,
// YYYY-MM-DDTHH-MM-SS.txt (with _2, _3 ... before .txt when the name is
// taken), the newest kept and the oldest removed past a limit. Other files
// in the folder are never touched.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace host {

// The record files in `folder`, oldest first (by the time in the name,
// then the number after it).
std::vector<std::string> GameFiles(const std::string& folder);

// Writes `text` as the game that ended at `when` (local time), atomically
// (ReplaceFile), making the folder if need be, then removes the oldest
// files while more than `keep` are there. False (with why) when the record
// could not be written; the old files stay then.
bool WriteGameFile(const std::string& folder, const std::string& text, const std::tm& when, int keep,
                   std::string& why);

// A file a player gives to be replayed, read whole; a larger one than
// `limit` only to limit + 1 bytes, which the record reader refuses. False
// with why (naming the file) when it cannot be read.
bool ReadRecordFile(const std::string& path, size_t limit, std::string& text, std::string& why);

}  // namespace host
