// The scripted host in-process: the test plays the program, polling and
// delaying by hand against a loaded timeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "host/common/key_pointer.h"
#include "host/common/pointer_state.h"
#include "host/host.h"
#include "host/png/png_file.h"
#include "host/script/script_host.h"
#include "tests/test_support.h"

namespace {

// Base for the timeline tests: each starts with the script host at clock 0 and gives back the
// video memory as it found it. Both are state of the whole process, so a test that left a timeline
// or a filled frame behind would change the next one. The usual order is Load, then host polls and
// delays that move the clock, then checks of what they read.
class ScriptHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // A full copy by value, since tests such as those using FillFrame write straight into the
    // global.
    saved_ = std::make_unique<host::VideoMemory>(host::Video());
    script::Reset(0);
  }
  void TearDown() override {
    script::Reset(0);
    host::Video() = *saved_;
  }

  // ASSERT returns from this function alone: after a failed load the test is marked failed, but
  // its body still runs on.
  static void Load(const std::string& text) {
    std::string error;
    ASSERT_TRUE(script::LoadText(text, error)) << error;
  }

  // Switches to graphics mode too and gives every pixel the same palette index, so a picture taken
  // later can be told by its one colour.
  static void FillFrame(uint8_t colour) {
    host::Video().GraphicsMode = true;
    for (auto& row : host::Video().Pixel)
      for (auto& p : row) p = colour;
  }

  std::unique_ptr<host::VideoMemory> saved_;
};

// A half-open stretch of poll times. To stays 0 while the button is still down and is filled in
// when its release is seen.
struct Span {
  uint64_t From, To;  // polls From .. To - 1 read down
  bool operator==(const Span&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Span& s) { return o << '[' << s.From << ',' << s.To << ')'; }

// Polls the buttons once a millisecond up to `until`, giving when each
// read down.
void PollButtons(uint64_t until, std::vector<Span>& left, std::vector<Span>& right) {
  // The state at the poll before. Comparing with it turns the plain down or up readings into the
  // starts and ends of presses.
  bool wasLeft = false, wasRight = false;
  while (script::Clock() < until) {
    // Taken before the poll, because the poll itself moves the clock: a press is dated by the
    // millisecond in which its read began. A click at 0 that lasts 30 ms reads down at polls 0 to
    // 29 and up at poll 30, giving [0,30).
    const uint64_t t = script::Clock();
    bool l, r, m;
    host::PointerButtons(l, r, m);
    ASSERT_EQ(script::Clock(), t + 1) << "a poll costs 1 ms";
    EXPECT_FALSE(m);
    if (l && !wasLeft) left.push_back({t, 0});
    if (!l && wasLeft) left.back().To = t;
    if (r && !wasRight) right.push_back({t, 0});
    if (!r && wasRight) right.back().To = t;
    wasLeft = l;
    wasRight = r;
  }
  // A button still down would leave its last span with To at 0, so the caller has to poll past the
  // final release.
  ASSERT_FALSE(wasLeft || wasRight) << "still down at the end";
}

// Times here count from the start of the script; the test adds the clock's starting value to them.
struct PressCase {
  const char* Text;
  std::vector<Span> Left, Right;
};

// Commands follow one another, each beginning where the last one ended. In the fourth case the
// click runs 0 to 30, the wait reaches 50, the hold runs 50 to 55 and the right press 55 to 62.
TEST_F(ScriptHost, ButtonsAreDownForTheirDurations) {
  const PressCase cases[] = {
      {"click 100 200", {{0, 30}}, {}},
      {"wait 10\nclick 100 200", {{10, 40}}, {}},
      {"hold 5 6 120", {{0, 120}}, {}},
      {"hold 5 6 1", {{0, 1}}, {}},
      {"move 7 8\nwait 3\nright 45", {}, {{3, 48}}},
      {"click 1 1\nwait 20\nhold 2 2 5\nright 7", {{0, 30}, {50, 55}}, {{55, 62}}},
      // Back to back the release is never seen.
      {"click 1 1\nclick 2 2", {{0, 60}}, {}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.Text);
    // The second start shows that the timeline is laid from the clock's value at the load, not
    // from zero.
    for (uint64_t start : {0u, 5000u}) {
      script::Reset(start);
      Load(c.Text);
      std::vector<Span> left, right, wantLeft = c.Left, wantRight = c.Right;
      for (Span& s : wantLeft) s = {s.From + start, s.To + start};
      for (Span& s : wantRight) s = {s.From + start, s.To + start};
      // ScriptEnd is a clock time, start included. The 20 ms past it give the last button polls in
      // which to read up.
      PollButtons(script::ScriptEnd() + 20, left, right);
      EXPECT_EQ(left, wantLeft) << "start " << start;
      EXPECT_EQ(right, wantRight) << "start " << start;
    }
  }
}

// The click comes at 5, the same millisecond as the second move, so 10 20 is never read. Neither
// the release at 35 nor the right press at 45 moves the pointer.
TEST_F(ScriptHost, PointerGoesWhereTheScriptSays) {
  Load("move 300 400\nwait 5\nmove 10 20\nclick 630 470\nwait 10\nright 10");
  struct At {
    uint64_t Clock;
    int X, Y;
  };
  const At expected[] = {{0, 300, 400}, {4, 300, 400}, {5, 630, 470}, {34, 630, 470}, {50, 630, 470}};
  for (const At& e : expected) {
    // Delays by what is left until the wanted time, since the position read before has already
    // cost 1 ms: after the read at 0 the clock is 1 and the delay is 3. The times must rise by at
    // least 1, or the unsigned difference wraps round to a huge delay.
    host::Delay(static_cast<uint32_t>(e.Clock - script::Clock()));
    int x = -1, y = -1;
    host::PointerPosition(x, y);
    EXPECT_EQ(x, e.X) << "at " << e.Clock;
    EXPECT_EQ(y, e.Y) << "at " << e.Clock;
  }
}

TEST_F(ScriptHost, MoveAloneChangesNoButton) {
  Load("move 300 400\nwait 5\nmove 10 20\nwait 5");
  std::vector<Span> left, right;
  // The script is over at 10, so the polls cover both moves and a stretch after the end.
  PollButtons(20, left, right);
  EXPECT_TRUE(left.empty());
  EXPECT_TRUE(right.empty());
}

TEST_F(ScriptHost, PressBetweenPollsIsReadOnceAtItsPlace) {
  Load("wait 10\nclick 50 60\nmove 70 80\nwait 10\nright 5");
  // One delay passes the whole script: the click from 10 to 40, the move at 40 and the right press
  // from 50 to 55. No poll saw any of it, so what follows is read from what the host kept.
  host::Delay(100);
  int x, y;
  bool l, r, m;
  // While the press is unread the position is the place of the press, not the latest one. The
  // button read below takes the press, and after that the position moves on to 70 80.
  host::PointerPosition(x, y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 60);
  host::PointerButtons(l, r, m);
  EXPECT_TRUE(l);
  EXPECT_TRUE(r) << "a quick right click between two polls is lost";
  EXPECT_FALSE(m);
  host::PointerPosition(x, y);
  EXPECT_EQ(x, 70);
  EXPECT_EQ(y, 80);
  host::PointerButtons(l, r, m);
  EXPECT_FALSE(l);
  EXPECT_FALSE(r) << "a quick right click read twice";
}

// The right and middle buttons: down while held, and down at one read
// after a press that came and went since the read before.
TEST(PointerState, RightAndMiddlePressesAreReadOnce) {
  // The button numbers as the cases use them: 0 left, 1 right, 2 middle.
  struct Change {
    int Button;
    bool Down;
  };
  struct Case {
    const char* What;
    std::vector<Change> Before;  // between the first two reads
    bool Right, Middle;          // the second read
    std::vector<Change> Then;    // between the second and the third
    bool RightAfter, MiddleAfter;
  };
  const Case cases[] = {
      {"nothing", {}, false, false, {}, false, false},
      {"a quick right click", {{1, true}, {1, false}}, true, false, {}, false, false},
      {"a quick middle click", {{2, true}, {2, false}}, false, true, {}, false, false},
      {"right held", {{1, true}}, true, false, {}, true, false},
      {"right held, let go", {{1, true}}, true, false, {{1, false}}, false, false},
      {"right held, let go and pressed again", {{1, true}}, true, false, {{1, false}, {1, true}, {1, false}}, true,
       false},
      {"a down seen twice is one press", {{2, true}, {2, true}, {2, false}}, false, true, {}, false, false},
      {"a left click latches neither", {{0, true}, {0, false}}, false, false, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    host::PointerState p;
    bool l, r, m;
    host::LeftPress press;
    // A first read before any change, so that what the second read finds can come only from
    // Before.
    host::ReadPointerButtons(p, l, r, m, press, true);
    for (const Change& ch : c.Before) host::PointerButtonChange(p, ch.Button, ch.Down, 0);
    host::ReadPointerButtons(p, l, r, m, press, false);
    EXPECT_EQ(r, c.Right);
    EXPECT_EQ(m, c.Middle);
    // In the case that lets go and presses again, the button is up at the end of these changes,
    // yet the third read must say down: a whole new press fitted in between. After a plain release
    // it must say up.
    for (const Change& ch : c.Then) host::PointerButtonChange(p, ch.Button, ch.Down, 0);
    host::ReadPointerButtons(p, l, r, m, press, true);
    EXPECT_EQ(r, c.RightAfter);
    EXPECT_EQ(m, c.MiddleAfter);
  }
}

// Left presses made between two polls wait in their order, each read once
// at its own place; one with another after it is over. Past eight the rest
// are not kept. A read that takes no press leaves them waiting.
TEST_F(ScriptHost, PressesBetweenPollsAreReadOneByOneInOrder) {
  // What one taking read should report: where the press was made, and whether the button is still
  // down at the time of the read.
  struct Read {
    int X, Y;
    bool Held;
  };
  struct Case {
    std::string Text;
    std::vector<Read> Presses;
    int EndX, EndY;
  };
  // One tap more than the queue keeps. The ninth, at 9 9, must be dropped without disturbing the
  // first eight or the final move.
  std::string nine;
  std::vector<Read> eight;
  for (int k = 1; k <= 9; ++k) nine += "tap " + std::to_string(k) + " " + std::to_string(k) + "\n";
  for (int k = 1; k <= 8; ++k) eight.push_back({k, k, false});
  const Case cases[] = {
      {"tap 10 20\ntap 30 40\nmove 50 60\nwait 200", {{10, 20, false}, {30, 40, false}}, 50, 60},
      {"tap 10 20\nhold 30 40 300", {{10, 20, false}, {30, 40, true}}, 30, 40},
      {nine + "move 50 60\nwait 200", eight, 50, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    script::Reset(0);
    Load(c.Text);
    // Long enough for the nine taps and the move after them to be over, but short enough that the
    // hold of 300 ms is still down, which is why that press alone expects Held.
    host::Delay(100);
    int x, y;
    bool l, r, m;
    host::LeftPress press;
    for (const Read& want : c.Presses) {
      // The position has to be asked before the buttons: it shows the place of the next waiting
      // press, and the button read then removes that press from the queue.
      host::PointerPosition(x, y);
      EXPECT_EQ(x, want.X);
      EXPECT_EQ(y, want.Y);
      host::PointerButtons(l, r, m, press);
      EXPECT_TRUE(l);
      EXPECT_TRUE(press.Began);
      EXPECT_EQ(press.X, want.X);
      EXPECT_EQ(press.Y, want.Y);
      EXPECT_EQ(press.Held, want.Held);
    }
    // With the queue empty the position is the pointer's present one. In the hold case that is
    // still 30 40, the place of the held press.
    host::PointerPosition(x, y);
    EXPECT_EQ(x, c.EndX);
    EXPECT_EQ(y, c.EndY);
    host::PointerButtons(l, r, m, press);
    // The plain button state is left unchecked here because the hold case is still down.
    EXPECT_FALSE(press.Began) << "no press more";
  }

  script::Reset(0);
  Load("tap 10 20\ntap 30 40\nwait 200");
  host::Delay(100);
  bool l, r, m;
  host::LeftPress press;
  host::PointerButtons(l, r, m, press);
  ASSERT_TRUE(press.Began);
  // The last argument false asks for the state without taking a press. The button reads down
  // because of the waiting tap, but nothing is reported as begun.
  host::PointerButtons(l, r, m, press, false);
  EXPECT_TRUE(l) << "a press is waiting";
  EXPECT_FALSE(press.Began);
  EXPECT_FALSE(press.Held) << "the press read before is over";
  host::PointerButtons(l, r, m, press);
  EXPECT_TRUE(press.Began);
  // The second tap's place, which proves that the read with false did not use it up.
  EXPECT_EQ(press.X, 30);
}

// Asking does not take the key away: it reads as waiting at 7 and at every later poll, even after
// the script is over at 17. The assertion on the clock also pins the cost of a poll to 1 ms.
TEST_F(ScriptHost, KeyIsWaitingFromItsTimeOn) {
  Load("wait 7\nkey\nwait 10");
  for (uint64_t t = 0; t < 30; ++t) {
    ASSERT_EQ(script::Clock(), t);
    EXPECT_EQ(host::KeyWaiting(), t >= 7) << "at " << t;
  }
}

TEST_F(ScriptHost, OnlyPollsAndDelaysMoveTheClock) {
  script::Reset(1234);
  EXPECT_EQ(host::Millis(), 1234u);
  EXPECT_EQ(host::ClockSeed(), 1234u);
  host::Delay(250);
  EXPECT_EQ(host::Millis(), 1484u);
  // A delay of zero, tones, the pointer's visibility and the graphics switch are all free, and so
  // is reading Millis. The clock must still be at 1484 after them.
  host::Delay(0);
  host::ToneOn(440);
  host::ToneOff();
  host::ShowPointer(true);
  std::string why;
  EXPECT_TRUE(host::EnterGraphics(why));
  EXPECT_TRUE(host::Video().GraphicsMode);
  EXPECT_EQ(host::Millis(), 1484u);
  int x, y;
  bool l, r, m;
  host::PointerPosition(x, y);
  host::PointerButtons(l, r, m);
  host::KeyWaiting();
  // Three polls, for position, buttons and key, take 1484 to 1487.
  EXPECT_EQ(script::Clock(), 1487u);
  EXPECT_EQ(host::ClockSeed(), 1487u);
  EXPECT_TRUE(script::PointerShown());
  host::LeaveGraphics();
  EXPECT_FALSE(host::Video().GraphicsMode);
}

TEST_F(ScriptHost, NoMouseReadsNothing) {
  // The first argument is the mouse, the second the VGA.
  script::SetHardware(false, true);
  EXPECT_FALSE(host::MousePresent());
  EXPECT_TRUE(host::VgaPresent());
  script::SetPointer(100, 120, true, true);
  // Starting at -1 shows that the call without a mouse writes zeros instead of leaving the
  // variables alone.
  int x = -1, y = -1;
  bool l, r, m;
  host::PointerPosition(x, y);
  host::PointerButtons(l, r, m);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_FALSE(l || r || m);
  script::SetHardware(true, false);
  EXPECT_TRUE(host::MousePresent());
  EXPECT_FALSE(host::VgaPresent());
  // The place set while the mouse was missing is kept, and shows once the mouse is back.
  host::PointerPosition(x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 120);
}

TEST_F(ScriptHost, TonesRecordStartFrequencyAndLength) {
  script::Reset(10);
  host::ToneOn(440);
  host::Delay(100);
  host::ToneOn(880);  // replaces the running tone
  host::Delay(50);
  host::ToneOff();
  // Turning off a silent speaker adds no entry, so three tones are expected below, not four.
  host::ToneOff();
  host::Delay(10);
  host::ToneOn(220);
  // The delay of 5 and the button poll of 1 together make the running tone's length 6. Its start
  // is 170: from 10 on, delays of 100, 50 and 10.
  host::Delay(5);
  bool l, r, m;
  host::PointerButtons(l, r, m);
  // The last one is still sounding: its length so far.
  const std::vector<script::Tone> tones = script::Tones();
  ASSERT_EQ(tones.size(), 3u);
  const uint64_t want[3][3] = {{10, 440, 100}, {110, 880, 50}, {170, 220, 6}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tones[i].Start, want[i][0]) << i;
    EXPECT_EQ(static_cast<uint64_t>(tones[i].Hz), want[i][1]) << i;
    EXPECT_EQ(tones[i].Duration, want[i][2]) << i;
  }
  const std::string path = std::string(QUORVEL_TEST_TMP) + "/host_tones.txt";
  std::string error;
  ASSERT_TRUE(script::WriteTones(path, error)) << error;
  // One line for each tone: start, frequency and length. The tone still sounding is written too,
  // with its length so far.
  EXPECT_EQ(ReadText(path), "10 440 100\n110 880 50\n170 220 6\n");
}

// The gain of each stretch of a tone: the volume, unless the mute key or
// (with mute-when-hidden) a hidden window silences it; the tone keeps its
// time, cut where its gain changes, and the file names only gains not full.
TEST_F(ScriptHost, TonesKeepTheirTimeAndTellTheirGain) {
  FillFrame(0);  // during play the mute key is no key
  // The mute key comes at 20 and again at 40, and the window is hidden from 50 to 70. The one tone
  // is therefore cut at 20, 40, 50 and 70, and once more at 80 by the change of volume.
  Load("wait 20\nmute\nwait 20\nmute\nwait 10\nhide 20\nwait 100\n");
  host::SetToneVolume(4);
  host::SetMuteWhenHidden(true);
  host::ToneOn(440);
  bool l, r, m;
  while (script::Clock() < 80) host::PointerButtons(l, r, m);
  host::SetToneVolume(10);
  host::Delay(10);
  host::ToneOff();
  host::SetMuteWhenHidden(false);  // nothing sounds: no tone is made
  // Neither mute press may turn up as a waiting key.
  EXPECT_FALSE(host::KeyWaiting());
  const std::string path = std::string(QUORVEL_TEST_TMP) + "/host_gains.txt";
  std::string error;
  ASSERT_TRUE(script::WriteTones(path, error)) << error;
  // Volume 10 is the full gain, so the last line has no fourth number, while a silenced stretch is
  // written with a 0.
  EXPECT_EQ(ReadText(path), "0 440 20 4\n20 440 20 0\n40 440 10 4\n50 440 20 0\n70 440 10 4\n80 440 10\n");
}

TEST_F(ScriptHost, ScriptRunsOutAtTheFirstCallPastItsEnd) {
  script::SetEnding(script::Ending::Throw);
  Load("wait 20");
  bool l, r, m;
  // A call beginning exactly at the end, 20, is still allowed. The next one begins at 21 and
  // throws.
  for (uint64_t t = 0; t <= 20; ++t) ASSERT_NO_THROW(host::PointerButtons(l, r, m)) << t;
  EXPECT_THROW(host::PointerButtons(l, r, m), script::ScriptEnded);
  EXPECT_NO_THROW(host::PointerButtons(l, r, m)) << "only once";

  script::Reset(0);
  // Reset puts the ending back to its default, so it has to be set again; the last part of the
  // test counts on that default.
  script::SetEnding(script::Ending::Throw);
  Load("click 3 3\nwait 10");
  host::Delay(35);
  EXPECT_NO_THROW(host::Delay(10)) << "begins at 35, before the end at 40";
  // The delay before it carried the clock to 45, so this one begins past the end. What counts is
  // where a call begins, not where it finishes.
  EXPECT_THROW(host::Delay(1), script::ScriptEnded);

  // Never: the clock goes on with the last state.
  script::Reset(0);
  Load("hold 9 9 5\nmove 1 2");
  host::Delay(100);
  int x, y;
  // The first read takes the press that came and went during the delay; the second shows the
  // button up and frees the position to move on to 1 2.
  host::PointerButtons(l, r, m);
  host::PointerButtons(l, r, m);
  host::PointerPosition(x, y);
  EXPECT_FALSE(l);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
}

TEST_F(ScriptHost, ShotsShowTheScreenAfterTheProgramsWorkAtTheirTime) {
  const std::string dir = std::string(QUORVEL_TEST_TMP) + "/host_shots";
  std::filesystem::create_directories(dir);
  // A picture left by an earlier run would break the check that a.png is not there yet, or hide a
  // shot that was never taken.
  for (const char* name : {"/a.png", "/b.png", "/c.png"}) std::filesystem::remove(dir + name);
  // The shots fall due at 10, 20 and 120.
  Load("wait 10\nshot " + dir + "/a.png\nwait 10\nshot " + dir + "/b.png\nwait 100\nshot " + dir + "/c.png");
  FillFrame(1);
  bool l, r, m;
  while (script::Clock() < 10) host::PointerButtons(l, r, m);
  EXPECT_FALSE(std::filesystem::exists(dir + "/a.png"));
  FillFrame(2);  // drawn at 10, before the clock moves on
  // The clock leaves 10 in this poll, and that is when a is taken. The colour drawn after the
  // clock reached 10 is therefore in it.
  host::PointerButtons(l, r, m);
  EXPECT_TRUE(std::filesystem::exists(dir + "/a.png"));
  FillFrame(4);
  // The clock goes from 11 to 31. Nothing can be drawn in the middle of a delay, so b has the
  // colour set before it.
  host::Delay(20);  // passes b at 20
  FillFrame(5);
  // The clock has not come near 120, so c is still due; this call takes it without waiting.
  script::TakePendingShots();  // the program returned: c shows its last screen
  EXPECT_EQ(script::FailedShots(), 0);

  const std::pair<const char*, uint8_t> expected[] = {{"/a.png", 2}, {"/b.png", 4}, {"/c.png", 5}};
  for (const auto& [name, colour] : expected) {
    std::vector<uint32_t> rgb;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(png::ReadRgb(dir + name, rgb, w, h, error)) << error;
    EXPECT_EQ(w, host::ScreenWidth);
    EXPECT_EQ(h, host::ScreenHeight);
    // The count equals the picture's size only if all pixels have the one colour, so a mix of two
    // frames would fail.
    EXPECT_EQ(std::count(rgb.begin(), rgb.end(), host::VgaPalette[colour]), w * h) << name;
  }
}

// A shot that cannot be written neither throws nor stops the clock; it shows in the count alone.
TEST_F(ScriptHost, UnwritableShotIsCounted) {
  Load("shot " + std::string(QUORVEL_TEST_TMP) + "/no/such/dir/x.png\nwait 5");
  host::Delay(10);
  EXPECT_EQ(script::FailedShots(), 1);
}

// Each shot is activity for the watchdog: 500 due at one instant, with no
// poll between them, are no hang.
TEST_F(ScriptHost, ShotsCountAsActivity) {
  std::string text;
  for (int i = 0; i < 3; ++i)
    text += "shot " + std::string(QUORVEL_TEST_TMP) + "/host_busy_" + std::to_string(i) + ".png\n";
  Load(text + "wait 5");
  const uint64_t before = script::Activity();
  host::Delay(1);
  // At least, because only a lower bound matters to the watchdog: one for the delay and one for
  // each of the three shots due at 0.
  EXPECT_GE(script::Activity() - before, 1u + 3u) << "the Delay and each shot";
  EXPECT_FALSE(script::Writing());
  EXPECT_EQ(script::FailedShots(), 0);
}

TEST(PngFile, RoundTripsEveryPixel) {
  std::vector<uint32_t> rgb(host::ScreenWidth * host::ScreenHeight);
  // Scatters the values so that swapped rows, columns or channels would show. The mask keeps 24
  // bits, since a picture read back has nothing in the top byte.
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
  const std::string path = std::string(QUORVEL_TEST_TMP) + "/roundtrip.png";
  std::string error;
  ASSERT_TRUE(png::WriteRgb(path, rgb.data(), host::ScreenWidth, host::ScreenHeight, error)) << error;
  std::vector<uint32_t> back;
  int w = 0, h = 0;
  ASSERT_TRUE(png::ReadRgb(path, back, w, h, error)) << error;
  EXPECT_EQ(w, host::ScreenWidth);
  EXPECT_EQ(h, host::ScreenHeight);
  EXPECT_EQ(back, rgb);

  // The temporary stream closes at the end of the statement, so the text is on disk, in place of
  // the picture, before the next read.
  std::ofstream(path) << "not a picture";
  EXPECT_FALSE(png::ReadRgb(path, back, w, h, error));
  EXPECT_FALSE(error.empty());
}

// Line counts from 1. Says is a part of the message, not the whole of it.
struct ParseCase {
  const char* Text;
  int Line;
  const char* Says;
};

TEST(ScriptParse, MalformedLinesAreNamed) {
  const ParseCase cases[] = {
      {"click 1 2\nbogus", 2, "unknown command"},
      {"\n# only a comment\nclick 1", 3, "click X Y"},
      {"wait -5", 1, "MS"},
      {"wait 5ms", 1, "MS"},
      {"click 640 0", 1, "X"},
      {"click 0 480", 1, "Y"},
      {"move 1 2 3", 1, "move X Y"},
      {"hold 1 2", 1, "hold X Y MS"},
      {"right", 1, "right MS"},
      {"key now", 1, "NAME must be one of left, right, up, down, enter, space, escape"},
      {"key enter now", 1, "expected \"key\" or \"key NAME\""},
      {"keydown", 1, "keydown NAME"},
      {"keyrepeat Enter", 1, "not \"Enter\""},
      {"mute 5", 1, "mute"},
      {"hide", 1, "hide MS"},
      {"shot", 1, "shot FILE"},
      {"wait 5 # fine\r\nCLICK 1 2", 2, "unknown command"},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.Text);
    script::Script s;
    std::string error;
    EXPECT_FALSE(script::Parse(c.Text, s, error));
    // Searching backwards from position 0 can match only at the very beginning, so the message has
    // to open with the line number.
    EXPECT_EQ(error.rfind("line " + std::to_string(c.Line) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.Says), std::string::npos) << error;
  }
}

TEST(ScriptParse, ReadsEveryCommand) {
  script::Script s;
  std::string error;
  ASSERT_TRUE(script::Parse("# start\n\n  click 1 2  # there\r\nhold 3 4 500\nmove 639 479\nright 40\nkey\n"
                            "wait 0\nshot out/a.png\nmute\nhide 70\nkey escape\nkeydown space\nkeyrepeat left\n"
                            "keyup space\n",
                            s, error))
      << error;
  ASSERT_EQ(s.size(), 13u);
  // A bare key and a key with a name become different operations, Key and KeyPress.
  const script::Op ops[] = {script::Op::Click,    script::Op::Hold,    script::Op::Move,      script::Op::Right,
                            script::Op::Key,      script::Op::Wait,    script::Op::Shot,      script::Op::Mute,
                            script::Op::Hide,     script::Op::KeyPress, script::Op::KeyDown,  script::Op::KeyRepeat,
                            script::Op::KeyUp};
  const int lines[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i].What, ops[i]) << i;
    EXPECT_EQ(s[i].Line, lines[i]) << i;
  }
  EXPECT_EQ(s[0].X, 1);
  EXPECT_EQ(s[0].Y, 2);
  // A click names no duration and gets 30 ms; the named key press below gets the same.
  EXPECT_EQ(s[0].Ms, 30u);
  EXPECT_EQ(s[1].Ms, 500u);
  EXPECT_EQ(s[2].X, 639);
  EXPECT_EQ(s[2].Y, 479);
  EXPECT_EQ(s[3].Ms, 40u);
  EXPECT_EQ(s[6].File, "out/a.png");
  EXPECT_EQ(s[8].Ms, 70u);
  EXPECT_EQ(s[9].Key, static_cast<int>(host::PointerKey::Escape));
  EXPECT_EQ(s[9].Ms, 30u);
  EXPECT_EQ(s[10].Key, static_cast<int>(host::PointerKey::Space));
  EXPECT_EQ(s[11].Key, static_cast<int>(host::PointerKey::Left));
}

}  // namespace

namespace {

// A click moves the pointer and presses in the same millisecond; the wait
// that read the position just before must not take the press for a click
// at the old place.
TEST(ScriptHostPairing, AClickIsReadWhereItHappens) {
  // Each turn of the loop reads the position and then, 1 ms later, the buttons. With a lead of 9
  // the position is read at 9, still 5 5, and the buttons at 10, when the click is already down.
  // The press must then wait for the next turn, which reads 50 60 first. Leads of 8 and 10 put the
  // click between two turns and at the start of one.
  for (uint64_t lead : {8u, 9u, 10u}) {
    SCOPED_TRACE(lead);
    script::Reset(0);
    std::string error;
    ASSERT_TRUE(script::LoadText("move 5 5\nwait 10\nclick 50 60\n", error)) << error;
    host::Delay(static_cast<uint32_t>(lead));
    int x = -1, y = -1;
    bool left = false, right, middle;
    while (!left) {
      host::PointerPosition(x, y);
      host::PointerButtons(left, right, middle);
    }
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 60);
  }
  // This test has no fixture to clear the timeline after it.
  script::Reset(0);
}

}  // namespace
