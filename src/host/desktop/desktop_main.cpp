// The desktop program: the game over the SDL window host.
//   quorvel [--replay FILE]
// --replay shows the recorded game in FILE from its first move; a record
// that is damaged or not the game its moves make is named on standard
// error (with its line) and nothing is shown: exit code 1.
#include <cstdio>
#include <string>

#include "game/program.h"
#include "game/replay.h"
#include "host/common/game_files.h"

namespace {

// Reads and checks the record for the game loop; false after saying why.
bool LoadReplay(const std::string& path) {
  std::string text, why;
  GameRecord record;
  if (!host::ReadRecordFile(path, MaxRecordText, text, why) || !ReadRecordForReplay(text, record, why)) {
    std::fprintf(stderr, "quorvel: %s%s\n", why.rfind(path, 0) == 0 ? "" : (path + ": ").c_str(), why.c_str());
    return false;
  }
  ReplayAtStart(record);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--replay" && i + 1 < argc) {
      if (!LoadReplay(argv[++i])) return 1;
      continue;
    }
    std::fprintf(stderr, "quorvel: %s\nusage: quorvel [--replay FILE]\n",
                 arg == "--replay" ? "--replay needs a file" : ("unknown argument " + arg).c_str());
    return 2;
  }
  return QuorvelMain();
}
