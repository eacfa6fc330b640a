// quorvel-script [--seed N] [--tones FILE] [--no-mouse] [--no-vga] SCRIPT
//
// Runs the game headless on the virtual clock of script_host.h, fed by the
// commands of SCRIPT. The game's standard output passes through.
//   --seed N      the clock starts at N instead of 0 (other computer moves)
//   --tones FILE  one line per tone: start ms, Hz, duration ms
//   --no-mouse    no mouse driver; pointer reads are (0, 0), no buttons
//   --no-vga      no VGA adapter
//   --window WxH  shots as a desktop window or page of that size shows the
//                 picture: scaled by the hosts' rule, black bars around
// Exit code: the game's own (0 after the closing screen, 1 after a failed
// start); 0 when the script runs out while the game still runs; 2 for a bad
// command line or script (nothing run); 3 when the game stops polling for
// 10 s of real time; 4 when a shot could not be written.
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "game/program.h"
#include "host/script/script_host.h"

namespace {

constexpr auto HangTime = std::chrono::seconds(10);

// Leaked, so that exit handlers and the watchdog never see it destroyed.
std::string& TonePath = *new std::string;
std::atomic<bool> TonesWritten{false};

void WriteTonesOnce() {
  if (TonePath.empty() || TonesWritten.exchange(true)) return;
  if (!script::WriteTones(TonePath)) std::fprintf(stderr, "quorvel-script: cannot write %s\n", TonePath.c_str());
}

void Watchdog() {
  uint64_t seen = script::Activity();
  auto since = std::chrono::steady_clock::now();
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto now = std::chrono::steady_clock::now();
    const uint64_t activity = script::Activity();
    if (activity != seen) {
      seen = activity;
      since = now;
    } else if (now - since >= HangTime) {
      std::fflush(stdout);
      std::fprintf(stderr, "quorvel-script: hang: no poll or Delay for %lld s of real time (virtual clock %llu ms)\n",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(HangTime).count()),
                   static_cast<unsigned long long>(script::Clock()));
      WriteTonesOnce();
      std::_Exit(3);
    }
  }
}

int Usage(const std::string& why) {
  std::fprintf(stderr,
               "quorvel-script: %s\nusage: quorvel-script [--seed N] [--tones FILE] [--no-mouse] [--no-vga] [--window WxH] "
               "SCRIPT\n",
               why.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t seed = 0;
  bool mouse = true, vga = true;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" || arg == "--tones") {
      if (i + 1 == argc) return Usage(arg + " needs a value");
      const std::string value = argv[++i];
      if (arg == "--tones") {
        TonePath = value;
        continue;
      }
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || p != value.data() + value.size()) return Usage("bad seed \"" + value + "\"");
    } else if (arg == "--window") {
      if (i + 1 == argc) return Usage(arg + " needs a value");
      const std::string value = argv[++i];
      int w = 0, h = 0;
      char x = 0, rest = 0;
      if (std::sscanf(value.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 1 || h < 1 || w > 16384 ||
          h > 16384)
        return Usage("bad window size \"" + value + "\"");
      script::SetShotWindow(w, h);
    } else if (arg == "--no-mouse") {
      mouse = false;
    } else if (arg == "--no-vga") {
      vga = false;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Usage("unknown option " + arg);
    } else if (scriptPath.empty()) {
      scriptPath = arg;
    } else {
      return Usage("one script only");
    }
  }
  if (scriptPath.empty()) return Usage("no script");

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

  script::Reset(seed);
  script::SetHardware(mouse, vga);
  script::Load(commands);
  script::SetEnding(script::Ending::Exit);
  std::atexit(WriteTonesOnce);
  std::thread(Watchdog).detach();

  const int code = QuorvelMain();
  script::TakePendingShots();
  std::cout.flush();
  return script::FailedShots() ? 4 : code;
}
