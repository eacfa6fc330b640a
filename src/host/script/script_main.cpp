// quorvel-script [--seed N] [--tones FILE] [--trace FILE] [--speech FILE] [--store DIR] [--no-mouse] [--no-vga]
//                [--reduced-motion] [--window WxH] [--replay FILE] SCRIPT
//
// Runs the game headless on the virtual clock of script_host.h, fed by the
// commands of SCRIPT. The game's standard output passes through.
//   --seed N      the clock starts at N instead of 0 (other computer moves)
//   --tones FILE  one line per tone: start ms, Hz, duration ms (and its
//                 gain, 0 .. 9, when it is not full)
//   --trace FILE  the golden trace: one line per wait for the player (the
//                 clock, a hash of the picture, the tones since the last)
//   --speech FILE what the game said for a screen reader, one line each:
//                 clock ms, polite or assertive, the words
//   --store DIR   the player's store (settings, an unfinished game) as
//                 files in DIR, read at the start and written as the game
//                 writes them; without it the store is in memory, empty
//   --no-mouse    no mouse driver; pointer reads are (0, 0), no buttons
//   --no-vga      no VGA adapter
//   --reduced-motion  the system asks for less motion, as a page's
//                 prefers-reduced-motion does
//   --window WxH  shots as a desktop window or page of that size shows the
//                 picture: scaled by the hosts' rule, black bars around;
//                 W and H are 1 .. 16384
//   --replay FILE the recorded game in FILE, from its first move, in place
//                 of the opening question; a refused record is named on
//                 standard error (with its line) and the run ends with 1
// Shots, the tones, the speech and the trace file are written as host::ReplaceFile writes: whole or
// not at all, through a symbolic link to the file it leads to, never to a
// device or a directory.
// Exit code: the game's own (0 after the closing screen, 1 after a failed
// start); 0 when the script runs out while the game still runs; 2 for a bad
// command line or script, a directory as SCRIPT or a tones file that cannot
// be written there (nothing run); 3 when the game stops polling for 10 s of
// real time (writing a file counts as activity); 4 when a shot, the tones
// or the trace file could not be written.
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "game/program.h"
#include "game/replay.h"
#include "host/common/game_files.h"
#include "host/common/replace_file.h"
#include "host/png/png_file.h"
#include "host/script/script_host.h"
#include "host/script/script_store.h"

namespace {

constexpr auto HangTime = std::chrono::seconds(10);

// Leaked, so that exit handlers and the watchdog never see it destroyed.
std::string& TonePath = *new std::string;
std::string& TracePath = *new std::string;
std::string& SpeechPath = *new std::string;
std::atomic<bool> TonesWritten{false};

// False when a file could not be written (and says so).
bool WriteTonesOnce() {
  if (TonesWritten.exchange(true)) return true;
  bool written = true;
  std::string error;
  if (!TonePath.empty() && !script::WriteTones(TonePath, error)) {
    std::fprintf(stderr, "quorvel-script: tones not written: %s\n", error.c_str());
    written = false;
  }
  if (!TracePath.empty() && !script::WriteWaitTrace(TracePath, error)) {
    std::fprintf(stderr, "quorvel-script: trace not written: %s\n", error.c_str());
    written = false;
  }
  if (!SpeechPath.empty() && !script::WriteSpeech(SpeechPath, error)) {
    std::fprintf(stderr, "quorvel-script: speech not written: %s\n", error.c_str());
    written = false;
  }
  return written;
}

// Every way out but a hang comes here: main returning, the script running
// out, the game's own exit. exit may not be called again from an exit
// handler, so the 4 goes by _Exit, after the flushes exit would have done.
void WriteTonesAtExit() {
  if (WriteTonesOnce()) return;
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(4);
}

void Watchdog() {
  uint64_t seen = script::Activity();
  auto since = std::chrono::steady_clock::now();
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto now = std::chrono::steady_clock::now();
    const uint64_t activity = script::Activity();
    if (activity != seen || script::Writing()) {
      seen = activity;
      since = now;
    } else if (now - since >= HangTime) {
      std::fflush(stdout);
      std::fprintf(stderr,
                   "quorvel-script: hang: no poll, Delay or shot for %lld s of real time (virtual clock %llu ms)\n",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(HangTime).count()),
                   static_cast<unsigned long long>(script::Clock()));
      WriteTonesOnce();
      std::_Exit(3);
    }
  }
}

// Larger than any screen; a 16384 x 16384 shot already takes about 2 GB and
// 10 s to write.
constexpr int MaxWindowSide = 16384;

bool WindowSide(const char* begin, const char* end, int& side) {
  auto [p, ec] = std::from_chars(begin, end, side);
  return ec == std::errc() && p == end && side >= 1 && side <= MaxWindowSide;
}

int Usage(const std::string& why) {
  std::fprintf(stderr,
               "quorvel-script: %s\nusage: quorvel-script [--seed N] [--tones FILE] [--trace FILE] [--speech FILE] "
               "[--store DIR] [--no-mouse] [--no-vga] [--reduced-motion] [--window WxH] [--replay FILE] SCRIPT\n",
               why.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t seed = 0;
  bool mouse = true, vga = true, reducedMotion = false;
  std::string scriptPath, replayPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" || arg == "--tones" || arg == "--trace" || arg == "--speech") {
      if (i + 1 == argc) return Usage(arg + " needs a value");
      const std::string value = argv[++i];
      if (arg != "--seed") {
        (arg == "--tones" ? TonePath : arg == "--trace" ? TracePath : SpeechPath) = value;
        continue;
      }
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || p != value.data() + value.size()) return Usage("bad seed \"" + value + "\"");
    } else if (arg == "--window") {
      if (i + 1 == argc) return Usage(arg + " needs a value");
      const std::string value = argv[++i];
      const char* begin = value.data();
      const char* end = begin + value.size();
      const size_t x = value.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !WindowSide(begin, begin + x, w) || !WindowSide(begin + x + 1, end, h))
        return Usage("bad window size \"" + value + "\" (W and H are 1 .. " + std::to_string(MaxWindowSide) + ")");
      script::SetShotWindow(w, h);
    } else if (arg == "--store") {
      if (i + 1 == argc) return Usage(arg + " needs a value");
      const std::string value = argv[++i];
      std::error_code notFolder;
      if (!std::filesystem::is_directory(value, notFolder)) return Usage("no folder \"" + value + "\" for the store");
      script::SetStoreFolder(value);
    } else if (arg == "--replay") {
      if (i + 1 == argc) return Usage(arg + " needs a value");
      replayPath = argv[++i];
    } else if (arg == "--no-mouse") {
      mouse = false;
    } else if (arg == "--no-vga") {
      vga = false;
    } else if (arg == "--reduced-motion") {
      reducedMotion = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Usage("unknown option " + arg);
    } else if (scriptPath.empty()) {
      scriptPath = arg;
    } else {
      return Usage("one script only");
    }
  }
  if (scriptPath.empty()) return Usage("no script");

  // A directory opens and reads as an empty script.
  std::error_code notDirectory;
  if (std::filesystem::is_directory(scriptPath, notDirectory)) {
    std::fprintf(stderr, "quorvel-script: %s is a directory, not a script\n", scriptPath.c_str());
    return 2;
  }
  std::ifstream in(scriptPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "quorvel-script: cannot read %s\n", scriptPath.c_str());
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  script::Script commands;
  std::string error;
  if (!script::Parse(text.str(), commands, error)) {
    std::fprintf(stderr, "quorvel-script: %s: %s\n", scriptPath.c_str(), error.c_str());
    return 2;
  }

  // Found out now, not after the whole run.
  if (!TonePath.empty() && !host::CanReplace(TonePath, error)) {
    std::fprintf(stderr, "quorvel-script: cannot write the tones file: %s\n", error.c_str());
    return 2;
  }
  if (!TracePath.empty() && !host::CanReplace(TracePath, error)) {
    std::fprintf(stderr, "quorvel-script: cannot write the trace file: %s\n", error.c_str());
    return 2;
  }
  if (!SpeechPath.empty() && !host::CanReplace(SpeechPath, error)) {
    std::fprintf(stderr, "quorvel-script: cannot write the speech file: %s\n", error.c_str());
    return 2;
  }

  // Refused before anything is shown.
  if (!replayPath.empty()) {
    std::string record, why;
    GameRecord game;
    if (!host::ReadRecordFile(replayPath, MaxRecordText, record, why) || !ReadRecordForReplay(record, game, why)) {
      std::fprintf(stderr, "quorvel-script: %s%s\n", why.rfind(replayPath, 0) == 0 ? "" : (replayPath + ": ").c_str(),
                   why.c_str());
      return 1;
    }
    ReplayAtStart(game);
  }

  script::Reset(seed);
  script::SetHardware(mouse, vga);
  script::SetReducedMotion(reducedMotion);
  script::Load(commands);
  script::SetEnding(script::Ending::Exit);
  script::TraceWaits(!TracePath.empty());
  std::atexit(WriteTonesAtExit);
  std::thread(Watchdog).detach();

  const int code = QuorvelMain();
  script::TakePendingShots();
  std::cout.flush();
  return script::FailedShots() ? 4 : code;
}
