// The way the program writes any file: whole or not at all.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace host {

// Writes a file whole or not at all: `write` fills a temporary file beside
// the target, which is renamed over the target only once it is written,
// flushed and synced. On any failure the temporary goes and the target stays
// as it was. A replaced file keeps its permission bits (and, where allowed,
// its owner).
//
// A symbolic link is followed, as a plain write through it would be: the
// file it leads to is replaced in its own directory and the link itself is
// left alone. Refused: a target that is not a regular file (a device, a
// directory, a pipe), a link that leads nowhere, and a file we may not write.
//
// `write` gives false, with a reason if it has one, when it failed; errors
// of the stream itself are caught here.
bool ReplaceFile(const std::string& path, const std::function<bool(std::FILE*, std::string& why)>& write,
                 std::string& error);

// Whether ReplaceFile could start on `path` now: the same checks, and a
// temporary file made and removed again. False with the reason.
bool CanReplace(const std::string& path, std::string& error);

}  // namespace host
