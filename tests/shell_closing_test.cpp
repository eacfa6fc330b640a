// The text screen: its services, how it is shown, and the closing screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/script/script_host.h"
#include "shell/closing_screen.h"
#include "shell/text_screen.h"
#include "ui/mouse.h"

namespace host {
// Each glyph is 16 bytes, one for each row from the top, with the highest bit as the leftmost
// pixel.
extern const unsigned char ConsoleFont[256][16];
}

namespace {

// Columns and rows count from 1 as in WriteAt, while the array counts from 0 and has the row
// first. The caller has to stay within 1..80 and 1..25.
const host::TextCell& Cell(int column, int row) { return host::Video().Text[row - 1][column - 1]; }

// The string is always 80 characters long, blanks included, so column c is at index c - 1. Colour
// and blink are left out.
std::string RowText(int row) {
  std::string s;
  for (int c = 1; c <= host::TextColumns; ++c) s += static_cast<char>(Cell(c, row).Char);
  return s;
}

class TextScreen : public ::testing::Test {
 protected:
  // The text cells, the cursor and the current colour outlive a test, so each one starts from text
  // mode, a cleared screen and colour 7 without blinking.
  void SetUp() override {
    script::Reset();
    host::Video().GraphicsMode = false;
    ClearTextScreen();
    SetTextColour(7, false);
  }
};

TEST_F(TextScreen, WriteAtPlacesColouredTextFromColumnAndRowOne) {
  SetTextColour(12, true);
  WriteAt(1, 1, "ab");
  SetTextColour(15, false);
  WriteAt(79, 25, "z");
  WriteText("!");  // the cursor moved on to column 80
  // That 'a' is still in row 1 also shows that filling the last cell of row 25 does not scroll
  // yet. Only the next character would.
  EXPECT_EQ(Cell(1, 1).Char, 'a');
  EXPECT_EQ(Cell(2, 1).Char, 'b');
  EXPECT_EQ(Cell(3, 1).Char, ' ');
  EXPECT_EQ(Cell(1, 1).Colour, 12);
  EXPECT_TRUE(Cell(2, 1).Blink);
  EXPECT_EQ(Cell(79, 25).Char, 'z');
  EXPECT_EQ(Cell(80, 25).Char, '!');
  EXPECT_EQ(Cell(80, 25).Colour, 15);
  EXPECT_FALSE(Cell(80, 25).Blink);
  EXPECT_EQ(RowText(2), std::string(80, ' '));

  // A place off the screen leaves the cursor where it was.
  WriteAt(5, 3, "");
  // The empty text has put the cursor at column 5 of row 3. The three writes with a bad column or
  // row still write there, one after the other, in columns 5, 6 and 7.
  WriteAt(0, 4, "x");
  EXPECT_EQ(Cell(5, 3).Char, 'x');
  WriteAt(81, 1, "y");
  WriteAt(1, 26, "w");
  EXPECT_EQ(RowText(3).substr(4, 3), "xyw");

  ClearTextScreen();
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 1);
  for (int r = 1; r <= host::TextRows; ++r) EXPECT_EQ(RowText(r), std::string(80, ' ')) << r;
}

TEST_F(TextScreen, WritingWrapsAtColumnEightyAndScrollsBelowRowTwentyFive) {
  WriteAt(79, 3, "abc");
  EXPECT_EQ(Cell(79, 3).Char, 'a');
  EXPECT_EQ(Cell(80, 3).Char, 'b');
  EXPECT_EQ(Cell(1, 4).Char, 'c');
  EXPECT_EQ(CursorColumn(), 2);
  EXPECT_EQ(CursorRow(), 4);

  WriteAt(1, 1, "top");
  WriteAt(1, 25, "bottom");
  // The '+' fills the last cell, and the '-' then finds no room, so the screen moves up one row
  // and it lands at the start of row 25.
  WriteAt(80, 25, "+-");
  EXPECT_EQ(RowText(24).substr(0, 6), "bottom");  // moved up one row
  EXPECT_EQ(Cell(80, 24).Char, '+');
  EXPECT_EQ(Cell(1, 25).Char, '-');
  EXPECT_EQ(RowText(25).substr(1), std::string(79, ' '));
  EXPECT_EQ(RowText(1).substr(0, 3), "   ");  // "top" scrolled off
  // The "ab" written in row 3 has moved up with everything else.
  EXPECT_EQ(RowText(2).substr(78, 2), "ab");
}

// The rendered cell (column, row) against the font's glyph in `ink`, or
// blank when `shown` is false.
void ExpectCellPixels(const std::vector<uint32_t>& rgb, int column, int row, unsigned char ch, uint32_t ink,
                      bool shown) {
  // A cell is 8 x 16 pixels, and the text starts 40 rows down. Cell (80, 25) begins at 632, 424
  // and ends at 639, 439, just above the lower bar.
  const int left = 8 * (column - 1), top = 40 + 16 * (row - 1);
  int mismatches = 0;
  for (int gy = 0; gy < 16; ++gy)
    for (int gx = 0; gx < 8; ++gx) {
      // An unlit pixel, or any pixel of a cell blinked off, has to be black.
      const bool on = shown && (host::ConsoleFont[ch][gy] & (0x80 >> gx));
      mismatches += rgb[(top + gy) * host::ScreenWidth + left + gx] != (on ? ink : 0u);
    }
  EXPECT_EQ(mismatches, 0) << "cell " << column << "," << row;
}

TEST_F(TextScreen, CellsShowAsVgaGlyphsInTheMiddleOfThePictureAndBlink) {
  SetTextColour(14, false);
  WriteAt(1, 1, "Q");
  SetTextColour(4, true);
  WriteAt(80, 25, "\xDB");
  SetTextColour(2, false);
  WriteAt(40, 13, "g");

  // The times fit a change every 267 ms: 1068 is four of them, so the cell shows, and 1335 is
  // five, so it is hidden. Only the cell written with blink on may follow this.
  struct Phase {
    unsigned Ms;
    bool BlinkShown;
  } phases[] = {{0, true}, {266, true}, {267, false}, {533, false}, {534, true}, {1068, true}, {1335, false}};
  for (const Phase& p : phases) {
    SCOPED_TRACE(p.Ms);
    // The buffer starts in a colour other than black, so pixels that RenderPicture leaves
    // unwritten are found in the bars and in the cells.
    std::vector<uint32_t> rgb(host::ScreenWidth * host::ScreenHeight, 0x123456);
    host::RenderPicture(rgb.data(), p.Ms);
    ExpectCellPixels(rgb, 1, 1, 'Q', host::VgaPalette[14], true);
    ExpectCellPixels(rgb, 40, 13, 'g', host::VgaPalette[2], true);
    ExpectCellPixels(rgb, 80, 25, 0xDB, host::VgaPalette[4], p.BlinkShown);
    // Black bars of 40 rows above and below the 400 rows of text.
    int bars = 0;
    for (int y : {0, 39, 440, 479})
      for (int x = 0; x < host::ScreenWidth; ++x) bars += rgb[y * host::ScreenWidth + x] != 0;
    EXPECT_EQ(bars, 0);
  }

  // Graphics mode shows the frame instead.
  host::Video().GraphicsMode = true;
  // The frame is indexed by row and then column, and its values are palette numbers.
  host::Video().Pixel[50][1] = 9;
  std::vector<uint32_t> rgb(host::ScreenWidth * host::ScreenHeight);
  host::RenderPicture(rgb.data(), 0);
  EXPECT_EQ(rgb[50 * host::ScreenWidth + 1], host::VgaPalette[9]);
  host::Video().GraphicsMode = false;
}

TEST(ConsoleFont, IsTheVgaFontInCodePage437Order) {
  // Counts the rows of a glyph with at least one lit pixel.
  auto rows = [](unsigned char ch) {
    int lit = 0;
    for (int gy = 0; gy < 16; ++gy) lit += host::ConsoleFont[ch][gy] != 0;
    return lit;
  };
  EXPECT_EQ(rows(' '), 0);
  EXPECT_EQ(rows(0), 0);
  for (int gy = 0; gy < 16; ++gy) EXPECT_EQ(host::ConsoleFont[0xDB][gy], 0xFF) << "full block, row " << gy;
  // The upper and lower half blocks: full rows above, empty below, and
  // each the other's complement.
  EXPECT_EQ(host::ConsoleFont[0xDF][0], 0xFF);
  EXPECT_EQ(host::ConsoleFont[0xDF][15], 0x00);
  for (int gy = 0; gy < 16; ++gy) {
    EXPECT_TRUE(host::ConsoleFont[0xDF][gy] == 0xFF || host::ConsoleFont[0xDF][gy] == 0x00) << gy;
    // The complement is worked out as an int, so it has to be cut back to one byte before
    // comparing: ~0xFF is -256 and becomes 0.
    EXPECT_EQ(host::ConsoleFont[0xDC][gy], static_cast<unsigned char>(~host::ConsoleFont[0xDF][gy])) << gy;
  }
  // The single horizontal box line: full-width rows only.
  int full = 0;
  for (int gy = 0; gy < 16; ++gy) {
    const unsigned char bits = host::ConsoleFont[0xC4][gy];
    EXPECT_TRUE(bits == 0 || bits == 0xFF) << gy;
    full += bits == 0xFF;
  }
  EXPECT_GE(full, 1);
  for (unsigned char ch : std::string("AZaz09+#")) EXPECT_GT(rows(ch), 3) << ch;
  EXPECT_NE(std::memcmp(host::ConsoleFont['A'], host::ConsoleFont['B'], 16), 0);
}

TEST_F(TextScreen, ClosingScreenLayout) {
  // With a key already waiting the closing screen returns at once and leaves its text to be
  // examined.
  script::SetKey(true);
  ClosingScreen();
  // Which rows hold text, from which column, in which colour.
  struct Line {
    int Row, Column, Colour;
    bool Blink;
  };
  // Any row not listed here has to be blank over its full width.
  const Line lines[] = {{5, 10, 4, true},   {7, 10, 15, false},  {8, 10, 15, false},  {9, 10, 15, false},
                        {10, 10, 15, false}, {11, 10, 15, false}, {13, 10, 4, false},  {15, 20, 15, false},
                        {16, 20, 15, false}, {17, 20, 15, false}, {18, 20, 15, false}, {19, 20, 15, false},
                        {21, 20, 15, false}, {25, 10, 15, true}};
  std::string all;
  for (int row = 1; row <= host::TextRows; ++row) {
    SCOPED_TRACE(row);
    const std::string text = RowText(row);
    all += text + "\n";
    const Line* line = nullptr;
    for (const Line& l : lines)
      if (l.Row == row) line = &l;
    if (line == nullptr) {
      EXPECT_EQ(text, std::string(80, ' '));
      continue;
    }
    // The string index is one less than the column, so column 10 is expected at 9.
    EXPECT_EQ(text.find_first_not_of(' '), static_cast<size_t>(line->Column - 1));
    for (int c = line->Column; c <= host::TextColumns; ++c) {
      // The colour of a blank cannot be seen, so it is not held to the table.
      if (Cell(c, row).Char == ' ') continue;
      EXPECT_EQ(Cell(c, row).Colour, line->Colour) << c;
      EXPECT_EQ(Cell(c, row).Blink, line->Blink) << c;
    }
  }
  EXPECT_EQ(RowText(25), std::string(9, ' ') + "Hit any key to continue ...." + std::string(43, ' '));
  for (const char* says : {"VGA-Quorvel", "2.0", "free software", "repository", "Quorvel.txt"})
    EXPECT_NE(all.find(says), std::string::npos) << says << "\n" << all;
}

TEST_F(TextScreen, ClosingScreenEndsOnAKeyOrAnyButtonAndLeavesTheKey) {
  // The 3 ms between the two bounds leave room for polling. In the last two cases the button is
  // down from the start, and that ends the screen at once.
  struct Case {
    const char* Script;
    uint64_t NotBefore, EndsBy;  // clock
    bool KeyAfter;
  } cases[] = {
      {"wait 300\nkey\nwait 1000\n", 300, 303, true},
      {"wait 300\nclick 10 10\nwait 1000\n", 300, 303, false},
      {"wait 300\nright 20\nwait 1000\n", 300, 303, false},
      // Down and up between two polls: seen all the same.
      {"wait 300\nright 0\nwait 1000\n", 300, 303, false},
      {"hold 600 400 5000\n", 0, 3, false},
      {"right 5000\n", 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Script);
    // Starting over puts the clock back to 0 for the bounds and drops the key an earlier case left
    // waiting.
    script::Reset();
    std::string error;
    ASSERT_TRUE(script::LoadText(c.Script, error)) << error;
    // If the closing screen missed the event, the script would run out and the exception would
    // fail the test.
    script::SetEnding(script::Ending::Throw);
    ClosingScreen();
    EXPECT_GE(script::Clock(), c.NotBefore);
    EXPECT_LE(script::Clock(), c.EndsBy);
    // The key is only looked at, never read.
    EXPECT_EQ(host::KeyWaiting(), c.KeyAfter);
  }
}

// M mutes; on the text screen it is also a key, but one pressed during
// play must not end the closing screen later.
TEST_F(TextScreen, TheMuteKeyEndsTheClosingScreenOnlyWhenPressedThere) {
  std::string error;
  ASSERT_TRUE(script::LoadText("mute\nwait 300\nmute\nwait 1000\n", error)) << error;
  script::SetEnding(script::Ending::Throw);
  // The first mute is due at clock 0, while graphics are on, and must not count as a key. The
  // second comes at 300 on the text screen, so the bounds below tell which of the two ended it.
  host::Video().GraphicsMode = true;
  EXPECT_FALSE(host::KeyWaiting());
  host::Video().GraphicsMode = false;
  ClosingScreen();
  EXPECT_GE(script::Clock(), 300u);
  EXPECT_LE(script::Clock(), 303u);
  EXPECT_TRUE(host::KeyWaiting());
}

TEST_F(TextScreen, ClosingScreenWaitsWhileNothingHappens) {
  std::string error;
  ASSERT_TRUE(script::LoadText("move 300 300\nwait 2000\n", error)) << error;
  script::SetEnding(script::Ending::Throw);
  // Moving the mouse is no reason to leave, so the screen is still waiting when the input runs
  // out.
  EXPECT_THROW(ClosingScreen(), script::ScriptEnded);
  EXPECT_GT(script::Clock(), 2000u);
}

}  // namespace
