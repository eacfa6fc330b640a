// The settings text: what is written reads back the same, and a damaged or
// foreign text is refused whole, naming its line, leaving what was there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "options/settings.h"

namespace {

// Settings go to text through FormatSettings and back through ParseSettings, and the results are
// compared as text. One filled-in value serves as round-trip input, as old content that a
// successful read must replace, and as old content that a refused read must keep. The refusals run
// from a table pairing each bad text with a piece of the expected reason.
Settings Chosen() {
  Settings s;
  // Members are filled by position, so the order here must follow their declaration.
  s.Opt = {3, true, true, true, true, true, true, true, true, true};
  s.HasSetup = true;
  s.Setup = {17, false, true, 2, 42, 4, true, false};
  return s;
}

// Equality is that of the written text: a member FormatSettings leaves out would differ unnoticed.
bool Same(const Settings& a, const Settings& b) { return FormatSettings(a) == FormatSettings(b); }

TEST(Settings, WhatIsWrittenReadsBackTheSame) {
  for (const Settings& s : {Settings{}, Chosen()}) {
    Settings back;
    back.Opt.Volume = 7;  // overwritten by the read
    std::string why;
    ASSERT_TRUE(ParseSettings(FormatSettings(s), back, why)) << why;
    EXPECT_TRUE(Same(back, s)) << FormatSettings(back);
  }
}

TEST(Settings, AnEmptyTextIsTheDefaults) {
  Settings s = Chosen();
  std::string why;
  ASSERT_TRUE(ParseSettings("", s, why));
  EXPECT_TRUE(Same(s, Settings{}));
  ASSERT_TRUE(ParseSettings("# only a comment\n\n  \t\n", s, why));
  EXPECT_FALSE(s.HasSetup);
}

TEST(Settings, SpacesCommentsAndWindowsLineEndsAreRead) {
  Settings s;
  std::string why;
  // The last line has no newline and still counts, and one Setup key alone is enough to set
  // HasSetup.
  ASSERT_TRUE(ParseSettings("  volume=4\r\n# note\nstone-marks   =   yes  \n\tlogic-level = easy", s, why)) << why;
  EXPECT_EQ(s.Opt.Volume, 4);
  EXPECT_TRUE(s.Opt.StoneMarks);
  EXPECT_TRUE(s.HasSetup);
  EXPECT_EQ(s.Setup.LogicLevel, 1);
}

TEST(Settings, ADamagedTextIsRefusedWholeNamingItsLine) {
  const std::string good = FormatSettings(Chosen());
  std::string binary = "volume = 3\n";
  for (int i = 0; i < 64; ++i) binary += static_cast<char>(i * 7);
  const std::string junk(1 << 20, 'x');
  // Seven characters in, the text ends at "board-s", before any equals sign.
  const size_t cut = good.find("board-size") + 7;
  // The newlines before the cut plus one give its line, so the expectation follows the order
  // FormatSettings writes in.
  const std::string cutLine = "line " + std::to_string(std::count(good.begin(), good.begin() + cut, '\n') + 1);
  struct Case {
    const char* What;
    std::string Text;
    std::string Why;  // part of the reason given
  } cases[] = {
      {"binary", binary, "line 2: not text"},
      {"truncated mid-line", good.substr(0, cut), cutLine + ": not \"key = value\""},
      {"truncated mid-value", "volume = 1\nlogic-level = ha", "line 2: \"ha\" is no value for \"logic-level\""},
      {"a word of another key", "back = four\n", "\"four\" is no value for \"back\""},
      {"volume out of range", "volume = 11\n", "\"11\" is no value for \"volume\""},
      {"a negative volume", "volume = -1\n", "\"-1\" is no value for \"volume\""},
      {"board too small", "board-size = 8\n", "is no value for \"board-size\""},
      {"board too large", "board-size = 20\n", "is no value for \"board-size\""},
      {"a huge number", "handicap = 99999999999\n", "is no value for \"handicap\""},
      {"yes in capitals", "keep-game = YES\n", "is no value for \"keep-game\""},
      {"an unknown key", "volume = 3\ncolour-scheme = dark\n", "line 2: unknown key \"colour-scheme\""},
      {"a key twice", "volume = 3\nvolume = 4\n", "line 2: \"volume\" a second time"},
      {"no equals sign", "volume 3\n", "line 1: not \"key = value\""},
      {"an empty value", "sound =\n", "\"\" is no value for \"sound\""},
      {"1 MB of junk", junk, "larger than"},
      {"a foreign file", "[Desktop Entry]\nName=Other\n", "line 1: not \"key = value\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Starting from non-default values exposes a partial read: "volume = 1" before the bad
    // logic-level would turn the 3 into 1.
    Settings s = Chosen();
    std::string why;
    EXPECT_FALSE(ParseSettings(c.Text, s, why));
    EXPECT_NE(why.find(c.Why), std::string::npos) << why;
    EXPECT_TRUE(Same(s, Chosen()));
  }
}

}  // namespace
