// The scripted host's store: in memory, or files in a folder given to it.
#pragma once

#include <string>
#include <vector>

namespace script {

// "": in memory (the default). Else NAME.txt files in `folder`.
void SetStoreFolder(const std::string& folder);
// Forgets what the memory holds, for a run afresh.
void ClearStore();
// The finished games' records kept in memory (no folder), oldest first.
const std::vector<std::string>& FinishedGames();

}  // namespace script
