// The quorvel-script tool as the end-to-end tests use it: a real process
// running the game, in the scratch directory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "host/host.h"
#include "host/png/png_file.h"
#include "tests/test_support.h"

namespace {

// Scripts, captured output and most pictures go here under names the tests choose, so two runs
// with the same name overwrite each other's files.
const std::string Tmp = QUORVEL_TEST_TMP;

// Code stays -1 unless the shell ended normally, so a run that was killed cannot pass for any exit
// code.
struct ToolRun {
  int Code = -1;
  std::string Out, Err;
};

// Runs the tool with `args` in `dir`, after the shell commands `shell`;
// output goes to Tmp/name.out/.err.
ToolRun RunIn(const std::string& name, const std::string& args, const std::string& dir = Tmp,
              const std::string& shell = "") {
  // The arguments stand unquoted so that the shell splits them into words, while paths are in
  // single quotes and must contain none themselves. The shell commands need their own closing
  // semicolon, since the tool's name follows straight after. The output files are named through
  // Tmp because the cd has already changed the directory.
  const std::string command = "cd '" + dir + "' && " + shell + " '" QUORVEL_SCRIPT_TOOL "' " + args + " >'" + Tmp +
                              "/" + name + ".out' 2>'" + Tmp + "/" + name + ".err'";
  const int status = std::system(command.c_str());
  ToolRun run;
  if (WIFEXITED(status)) run.Code = WEXITSTATUS(status);
  run.Out = ReadText(Tmp + "/" + name + ".out");
  run.Err = ReadText(Tmp + "/" + name + ".err");
  return run;
}

// Runs the tool on `text` saved as Tmp/name.txt.
ToolRun RunTool(const std::string& name, const std::string& args, const std::string& text, const std::string& dir = Tmp,
                const std::string& shell = "") {
  // The temporary stream is closed, and the script complete on disk, before the tool starts.
  std::ofstream(Tmp + "/" + name + ".txt") << text;
  // The script comes last, so an option that lacks its value swallows the script's name instead.
  return RunIn(name, args + " '" + Tmp + "/" + name + ".txt'", dir, shell);
}

// No to the instructions, Music on in Setup, Done: the start tune plays.
const std::string MusicOn = "wait 1300\nclick 420 390\nwait 150\nclick 175 360\nwait 150\nclick 320 450\nwait 2000\n";

// EXPECT and not ASSERT, because gtest's ASSERT cannot return from a function that gives back a
// value. After a failed read the result may be empty, so a caller should check its size.
std::vector<uint32_t> ReadShot(const std::string& file) {
  std::vector<uint32_t> rgb;
  int w = 0, h = 0;
  std::string error;
  EXPECT_TRUE(png::ReadRgb(Tmp + "/" + file, rgb, w, h, error)) << error;
  EXPECT_EQ(w, host::ScreenWidth);
  EXPECT_EQ(h, host::ScreenHeight);
  return rgb;
}

TEST(ScriptTool, ShotOfTheRunningGameThenExitZero) {
  // Without this, pictures from an earlier run could stand in for ones the tool failed to write.
  for (const char* name : {"tool_shot_a", "tool_shot_b"}) std::filesystem::remove(Tmp + "/" + name + ".png");
  const ToolRun a = RunTool("tool_shot_a", "", "wait 100\nshot tool_shot_a.png\n");
  EXPECT_EQ(a.Code, 0) << a.Err;
  EXPECT_EQ(a.Err, "");
  const std::vector<uint32_t> picture = ReadShot("tool_shot_a.png");
  ASSERT_EQ(picture.size(), static_cast<size_t>(host::ScreenWidth * host::ScreenHeight));
  // The distinct colours alone: more than one proves that something was drawn, and each must be
  // among the 16 of the palette.
  const std::set<uint32_t> colours(picture.begin(), picture.end());
  EXPECT_GT(colours.size(), 1u) << "the board screen is not one flat colour";
  for (uint32_t c : colours)
    EXPECT_NE(std::find(host::VgaPalette, host::VgaPalette + 16, c), host::VgaPalette + 16) << std::hex << c;

  // The same script gives the same picture.
  const ToolRun b = RunTool("tool_shot_b", "", "wait 100\nshot tool_shot_b.png\n");
  EXPECT_EQ(b.Code, 0) << b.Err;
  EXPECT_EQ(ReadShot("tool_shot_b.png"), picture);
}

// Says is looked for in the tool's error output. With ScriptFile false, Args is the whole command
// line and no script file is added.
struct Rejected {
  const char* Args;
  const char* Text;
  const char* Says;
  bool ScriptFile = true;  // Text as the script after Args
};

TEST(ScriptTool, BadScriptOrCommandLineStopsBeforeTheGame) {
  // The shot in these scripts is the trap: its picture would exist only if the game had run. A
  // bare --tones takes the script for its file, hence "no script". The width 4294967297 would
  // become 1 if cut to 32 bits, and 16385 is one more than the largest width accepted.
  const Rejected cases[] = {
      {"", "wait 10\nshot tool_rejected.png\nclick 5\n", "tool_rejected.txt: line 3: "},
      {"", "# fine\nwait 10 20\n", "line 2: "},
      {"--seed x", "wait 1\nshot tool_rejected.png\n", "seed"},
      {"--frobnicate", "wait 1\nshot tool_rejected.png\n", "unknown option"},
      {"--tones", "wait 1\nshot tool_rejected.png\n", "no script"},
      {"missing.txt", "wait 1\nshot tool_rejected.png\n", "one script"},
      {".", "", "is a directory", false},
      {"--window 4294967297x5", "wait 1\nshot tool_rejected.png\n", "window size"},
      {"--window 0x5", "wait 1\nshot tool_rejected.png\n", "window size"},
      {"--window 5x-5", "wait 1\nshot tool_rejected.png\n", "window size"},
      {"--window 16385x16384", "wait 1\nshot tool_rejected.png\n", "window size"},
      {"--window 5x5x5", "wait 1\nshot tool_rejected.png\n", "window size"},
      {"--window x5", "wait 1\nshot tool_rejected.png\n", "window size"},
      {"--tones no/such/dir/t.tones", "wait 1\nshot tool_rejected.png\n", "tones file"},
      {"--tones .", "wait 1\nshot tool_rejected.png\n", "tones file"},
      {"--tones /dev/full", "wait 1\nshot tool_rejected.png\n", "tones file"},
      {"--speech .", "wait 1\nshot tool_rejected.png\n", "speech file"},
      {"--speech", "wait 1\nshot tool_rejected.png\n", "no script"},
  };
  for (const Rejected& c : cases) {
    SCOPED_TRACE(c.Args);
    SCOPED_TRACE(c.Text);
    std::filesystem::remove(Tmp + "/tool_rejected.png");
    const ToolRun run = c.ScriptFile ? RunTool("tool_rejected", c.Args, c.Text) : RunIn("tool_rejected", c.Args);
    EXPECT_EQ(run.Code, 2);
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_FALSE(std::filesystem::exists(Tmp + "/tool_rejected.png")) << "the game ran";
  }
  // Called directly because RunTool would create the very file that has to be missing.
  const int status = std::system(("'" QUORVEL_SCRIPT_TOOL "' '" + Tmp + "/no_such_script.txt' 2>/dev/null").c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}

TEST(ScriptTool, MissingHardwareReachesTheGame) {
  // With both missing only the common beginning is checked, so the game may complain of either
  // first.
  const std::pair<const char*, const char*> cases[] = {
      {"--no-mouse", "This program requires a mouse."},
      {"--no-vga", "This program requires VGA 640 X 480 mode."},
      {"--no-vga --no-mouse", "This program requires"},
  };
  for (const auto& [args, says] : cases) {
    SCOPED_TRACE(args);
    const ToolRun run = RunTool("tool_hardware", args, "wait 100\n");
    // The game's own refusal ends with 1 and speaks on standard output, unlike a bad command line,
    // which ends with 2 and speaks on standard error.
    EXPECT_EQ(run.Code, 1) << run.Err;
    EXPECT_NE(run.Out.find(says), std::string::npos) << run.Out;
  }
}

TEST(ScriptTool, TonesFileIsWrittenAtScriptEnd) {
  for (uint64_t seed : {0u, 1000u}) {
    SCOPED_TRACE(seed);
    const std::string path = Tmp + "/tool_tones.tones";
    std::filesystem::remove(path);
    const std::string args = "--seed " + std::to_string(seed) + " --tones tool_tones.tones";
    const ToolRun run = RunTool("tool_tones", args, MusicOn);
    EXPECT_EQ(run.Code, 0) << run.Err;
    ASSERT_TRUE(std::filesystem::exists(path));
    std::istringstream lines(ReadText(path));
    // Tone times include the seed, so with seed 1000 no tone may start before 1000.
    uint64_t last = seed;
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      std::istringstream in(line);
      uint64_t start = 0, hz = 0, ms = 0;
      std::string rest;
      ASSERT_TRUE(in >> start >> hz >> ms) << line;
      // A fourth field would be a gain, so its absence means that the tune sounds at full volume.
      EXPECT_FALSE(in >> rest) << line;
      // The tones are in order and do not overlap: each starts no earlier than the end of the one
      // before.
      EXPECT_GE(start, last) << line;
      last = start + ms;
    }
    EXPECT_GT(count, 0) << "the start tune played";
  }
}

// What a directory holds, subdirectories too: each entry's kind, a link's
// target, a file's bytes.
std::map<std::string, std::string> Holds(const std::string& dir) {
  std::map<std::string, std::string> holds;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    std::string& what = holds[e.path().lexically_relative(dir).string()];
    // Links are asked for first because the other questions follow a link to its target, and a
    // link to a file would then pass for the file. A device falls through to the last branch, so
    // its bytes are not read.
    if (e.is_symlink()) what = "link to " + std::filesystem::read_symlink(e.path()).string();
    else if (e.is_directory()) what = "directory";
    else if (e.is_regular_file()) what = "file " + ReadText(e.path().string());
    else what = "special";
  }
  return holds;
}

// Reads four bytes, the highest first: 00 00 02 80 gives 640. Fewer are used if the string ends
// early. The cast keeps bytes of 0x80 and above from being widened as negative numbers.
uint32_t BigEndian(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = at; i < at + 4 && i < s.size(); ++i) v = v << 8 | static_cast<unsigned char>(s[i]);
  return v;
}

// The cases name only the fields that differ from these defaults, and must name them in the order
// declared here. The colon is the shell's command that does nothing, so a case without setup still
// makes a valid command line.
struct WriteCase {
  const char* Name;         // and its directory, where the tool runs
  const char* Setup = ":";  // shell commands run there first
  const char* Limit = "";   // shell commands for the tool's run only
  const char* Args = "";
  std::string Script;
  int Code = 0;
  const char* Says = "";               // in the tool's errors
  std::vector<std::string> Written{};  // new or replaced; the rest stays as it was
  enum { Anyone, Root, NotRoot } Who = Anyone;
  int W = host::ScreenWidth, H = host::ScreenHeight;  // of the shots written
};

TEST(ScriptTool, FilesAreReplacedWholeOrLeftAsTheyWere) {
  // Root is not held back by a directory's permissions, and making a device needs root, so those
  // two cases each suit one kind of user.
  const bool root = geteuid() == 0;
  const std::string shot = "wait 100\nshot x.png\n";
  // All 500 shots fall due at 100 with no wait between them, so the tool has to write them in a
  // single step of the clock.
  std::string many = "wait 100\n";
  std::vector<std::string> manyFiles;
  for (int i = 0; i < 500; ++i) {
    manyFiles.push_back("s" + std::to_string(i) + ".png");
    many += "shot " + manyFiles.back() + "\n";
  }
  // A file size limit is a full disk for the files the tool makes.
  const char* full = "trap '' XFSZ; ulimit -f 2;";
  // Ignoring XFSZ turns the file size limit from a deadly signal into a failed write, and the tool
  // inherits that from the shell. Files that could not be written end the run with 4, as opposed
  // to the 2 of a command line refused before the game. Through a link the target is the file
  // replaced, and the link has to stay a link.
  const WriteCase cases[] = {
      {.Name = "over_a_file", .Setup = "echo old >x.png", .Script = shot, .Written = {"x.png"}},
      {.Name = "through_a_link",
       .Setup = "echo old >real.png && ln -s real.png x.png",
       .Script = shot,
       .Written = {"real.png"}},
      {.Name = "full_disk", .Setup = "echo old >x.png", .Limit = full, .Script = shot, .Code = 4, .Says = "too large"},
      {.Name = "link_to_dev_full", .Setup = "ln -s /dev/full x.png", .Script = shot, .Code = 4, .Says = "regular"},
      // The full device itself, made here so that a fault removes no more
      // than this copy.
      {.Name = "full_device",
       .Setup = "mknod x.png c 1 7",
       .Script = shot,
       .Code = 4,
       .Says = "regular",
       .Who = WriteCase::Root},
      {.Name = "dangling_link", .Setup = "ln -s gone/x.png x.png", .Script = shot, .Code = 4, .Says = "to nothing"},
      {.Name = "directory", .Setup = "mkdir x.png", .Script = shot, .Code = 4, .Says = "regular"},
      {.Name = "missing_directory",
       .Setup = "echo old >x.png",
       .Script = "wait 100\nshot no/such/x.png\n",
       .Code = 4,
       .Says = "no/such"},
      {.Name = "read_only_directory",
       .Setup = "mkdir ro && echo old >ro/x.png && chmod 555 ro",
       .Script = "wait 100\nshot ro/x.png\n",
       .Code = 4,
       .Says = "ro/x.png",
       .Who = WriteCase::NotRoot},
      {.Name = "shots_at_one_instant", .Script = many, .Written = manyFiles},
      {.Name = "largest_window",
       .Args = "--window 16384x16384",
       .Script = shot,
       .Written = {"x.png"},
       .W = 16384,
       .H = 16384},
      {.Name = "tones_over_a_file",
       .Setup = "echo old >t.tones",
       .Args = "--tones t.tones",
       .Script = MusicOn,
       .Written = {"t.tones"}},
      {.Name = "speech_over_a_file",
       .Setup = "echo old >s.said",
       .Args = "--speech s.said",
       .Script = MusicOn,
       .Written = {"s.said"}},
      // Its error goes nowhere: stderr is a file too.
      {.Name = "tones_to_a_full_disk",
       .Setup = "echo old >t.tones",
       .Limit = "trap '' XFSZ; ulimit -f 0;",
       .Args = "--tones t.tones",
       .Script = MusicOn,
       .Code = 4},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if ((c.Who == WriteCase::Root && !root) || (c.Who == WriteCase::NotRoot && root)) {
      std::printf("skipped %s: needs %s\n", c.Name, root ? "a user other than root" : "root");
      continue;
    }
    const std::string dir = Tmp + "/writes/" + c.Name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const int made = std::system(("cd '" + dir + "' && " + c.Setup).c_str());
    // Even root may be refused a device node, in a container for instance, so a failed setup skips
    // that case instead of failing the test.
    if (made != 0 && c.Who == WriteCase::Root) {
      std::printf("skipped %s: setup failed\n", c.Name);
      continue;
    }
    ASSERT_EQ(made, 0);
    // Taken after the setup and before the tool. The script and the captured output go to Tmp,
    // outside this directory, so they do not show up as changes.
    std::map<std::string, std::string> before = Holds(dir);

    const ToolRun run = RunTool("tool_writes", c.Args, c.Script, dir, c.Limit);
    EXPECT_EQ(run.Code, c.Code) << run.Err;
    if (c.Code == 0) {
      EXPECT_EQ(run.Err, "");
    }
    // An empty Says is found in any text, so cases without one check nothing here.
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;

    std::map<std::string, std::string> after = Holds(dir);
    for (const std::string& name : c.Written) {
      SCOPED_TRACE(name);
      const std::string now = after.count(name) ? after[name] : "";
      // "file " is five characters long, so anything longer means a regular file that is not
      // empty.
      EXPECT_TRUE(now.rfind("file ", 0) == 0 && now.size() > 5) << "written";
      EXPECT_TRUE(!before.count(name) || now != before.at(name)) << "replaced";
      if (name.ends_with(".png")) {
        // The PNG signature, right after the five characters of the prefix. In a PNG the width is
        // at byte 16 and the height at byte 20, both with the highest byte first.
        EXPECT_EQ(now.substr(5, 8), "\x89PNG\r\n\x1a\n");
        EXPECT_EQ(BigEndian(now, 5 + 16), static_cast<uint32_t>(c.W));
        EXPECT_EQ(BigEndian(now, 5 + 20), static_cast<uint32_t>(c.H));
      }
      // Names already checked leave both maps, so whatever remains must be the same before and
      // after.
      before.erase(name);
      after.erase(name);
    }
    // Nothing else made (no temporary left), nothing removed or changed.
    for (const auto& [name, what] : before) {
      EXPECT_TRUE(after.count(name)) << name << " is gone";
      if (after.count(name)) {
        EXPECT_TRUE(after.at(name) == what) << name << " changed";
      }
    }
    for (const auto& [name, what] : after) EXPECT_TRUE(before.count(name)) << name << " was made";

    // The directory set to 555 has to be writable again, or a user other than root could not
    // remove the file in it.
    EXPECT_EQ(std::system(("chmod -R u+w '" + dir + "'").c_str()), 0);
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
