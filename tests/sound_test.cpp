// Beeps and tunes on the scripted host: the recorded tones, the virtual
// clock and the cursor show what the speaker played and how long the
// caller was held.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "tests/test_support.h"
#include "host/script/script_host.h"
#include "sound/sound.h"
#include "ui/mouse.h"

namespace {

// A button read on the scripted host costs this much virtual time.
constexpr uint64_t PollMs = 1;
constexpr uint64_t T0 = 1000;

const int NoteHz[10] = {0, 523, 587, 659, 698, 784, 880, 987, 1046, 1175};

struct Note {
  int Index;
  uint64_t Ms;
};

const std::vector<Note> ReadyNotes = {{4, 150}, {5, 150}, {6, 150}, {8, 400}, {6, 150}, {8, 400}};
const std::vector<Note> StartNotes = {
    {4, 200}, {4, 200}, {6, 200}, {5, 200}, {2, 200}, {8, 200}, {4, 200}, {4, 300}, {4, 400},
    {6, 200}, {8, 200}, {8, 300}, {9, 200}, {8, 200}, {6, 200}, {8, 200}, {8, 200}, {5, 300},
    {5, 400}, {6, 200}, {8, 300}, {9, 200}, {8, 200}, {6, 200}, {4, 200}, {5, 200}, {4, 200},
    {2, 200}, {4, 200}, {4, 200}, {5, 200}, {4, 200}, {2, 200}, {8, 200}, {4, 200}, {4, 200},
    {6, 200}, {5, 200}, {4, 300}, {2, 200}, {8, 200}, {4, 200}, {4, 300}, {4, 400}};
const std::vector<Note> WinNotes = {
    {1, 350}, {2, 150}, {4, 150}, {3, 150}, {2, 150}, {5, 250}, {5, 200}, {5, 150}, {6, 150}, {3, 150},
    {4, 150}, {2, 200}, {2, 200}, {2, 150}, {4, 150}, {3, 150}, {2, 150}, {1, 150}, {8, 150}, {7, 150},
    {6, 150}, {5, 150}, {4, 150}, {3, 150}, {2, 150}, {1, 250}, {2, 150}, {4, 150}, {3, 150}, {2, 150},
    {5, 200}, {5, 200}, {5, 150}, {6, 150}, {3, 150}, {4, 150}, {2, 200}, {2, 200}, {2, 150}, {4, 150},
    {3, 150}, {2, 150}, {1, 150}, {5, 150}, {2, 150}, {3, 150}, {1, 200}, {8, 200}};

struct Tune {
  const char* Name;
  void (*Play)();
  const std::vector<Note>& Notes;
  size_t Count;
  uint64_t TotalMs;
};

const Tune Tunes[] = {
    {"ReadyTune", ReadyTune, ReadyNotes, 6, 1400},
    {"StartTune", StartTune, StartNotes, 44, 10000},
    {"WinTune", WinTune, WinNotes, 48, 8050},
};

std::string Show(const std::vector<script::Tone>& tones) {
  std::ostringstream text;
  for (const script::Tone& t : tones) text << t.Start << ' ' << t.Hz << ' ' << t.Duration << '\n';
  return text.str();
}

// Where each note's tone starts when nothing is pressed: one read before
// the tone, and after its length the end read and the next note's start read.
std::vector<uint64_t> ToneStarts(const std::vector<Note>& notes) {
  std::vector<uint64_t> starts;
  uint64_t t = T0 + PollMs;
  for (const Note& n : notes) {
    starts.push_back(t);
    t += n.Ms + 2 * PollMs;
  }
  return starts;
}

// The tones of the first `played` notes with nothing pressed; the last of
// them sounds for its length plus `tail` (the reads until the tone goes off).
std::vector<script::Tone> Undisturbed(const std::vector<Note>& notes, size_t played, uint64_t tail) {
  const std::vector<uint64_t> starts = ToneStarts(notes);
  std::vector<script::Tone> tones;
  for (size_t k = 0; k < played; ++k)
    tones.push_back({starts[k], NoteHz[notes[k].Index], notes[k].Ms + (k + 1 < played ? 2 * PollMs : tail)});
  return tones;
}

class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    script::Reset(T0);
    ASSERT_TRUE(MousePresent());
    MouseReset();
  }
  void TearDown() override {
    host::ToneOff();
    MouseReset();
    script::Reset(0);
  }

  static void Load(const std::string& text) {
    std::string error;
    ASSERT_TRUE(script::LoadText(text, error)) << error;
  }

  // The tones once the sound is over and a while later: a tone left on
  // would have grown meanwhile.
  static std::string TonesAfterSilence() {
    host::Delay(250);
    return Show(script::Tones());
  }
};

TEST_F(Sound, BeepsSoundBackToBackForTheirLengthThenStop) {
  struct Beep {
    const char* Name;
    void (*Play)();
    std::vector<script::Tone> Tones;
  };
  const Beep beeps[] = {
      {"ShortBeep", ShortBeep, {{T0, 650, 100}, {T0 + 100, 500, 100}}},
      {"WinBeeps", WinBeeps, {{T0, 600, 200}, {T0 + 200, 400, 200}, {T0 + 400, 600, 200}, {T0 + 600, 500, 200}}},
  };
  for (const Beep& beep : beeps) {
    SCOPED_TRACE(beep.Name);
    script::Reset(T0);
    MouseReset();
    beep.Play();
    const uint64_t total = beep.Tones.back().Start + beep.Tones.back().Duration;
    EXPECT_EQ(script::Clock(), total) << "blocks for exactly its tones";
    EXPECT_EQ(TonesAfterSilence(), Show(beep.Tones));
    EXPECT_FALSE(script::PointerShown());
  }
}

TEST_F(Sound, TunesPlayEveryNoteInOrderThenStop) {
  for (const Tune& tune : Tunes) {
    SCOPED_TRACE(tune.Name);
    ASSERT_EQ(tune.Notes.size(), tune.Count);
    ASSERT_EQ(std::accumulate(tune.Notes.begin(), tune.Notes.end(), uint64_t{0},
                              [](uint64_t sum, const Note& n) { return sum + n.Ms; }),
              tune.TotalMs);
    script::Reset(T0);
    MouseReset();
    tune.Play();
    EXPECT_EQ(script::Clock(), T0 + tune.TotalMs + 2 * PollMs * tune.Count) << "its notes and two reads each";
    EXPECT_EQ(TonesAfterSilence(), Show(Undisturbed(tune.Notes, tune.Count, PollMs)));
    EXPECT_TRUE(script::PointerShown()) << "shown while it plays, hidden only by a stop";
  }
}

TEST_F(Sound, RightHeldAtTheStartSkipsTheWholeTune) {
  for (const Tune& tune : Tunes) {
    SCOPED_TRACE(tune.Name);
    script::Reset(T0);
    MouseReset();
    script::SetPointer(300, 200, false, true);
    tune.Play();
    EXPECT_EQ(script::Clock(), T0 + PollMs) << "only the read that finds the button";
    EXPECT_EQ(TonesAfterSilence(), "");
    EXPECT_FALSE(script::PointerShown());
  }
}

// A right press ends the tune with the note it came in, held or not: a
// click that comes and goes inside a note is read once after it.
TEST_F(Sound, RightPressInANoteEndsStartTuneWithThatNote) {
  const std::vector<uint64_t> starts = ToneStarts(StartNotes);
  struct Press {
    const char* What;
    uint64_t At;      // clock when the right button goes down
    uint64_t Hold;
    size_t Played;    // notes heard
    uint64_t Tail;    // reads after the last note until the tone goes off
  };
  const Press presses[] = {
      {"held from within note 10", starts[10] + 50, 400, 11, PollMs},
      {"held from within the first note", starts[0] + 1, 300, 1, PollMs},
      {"held from right after note 10's end read", starts[10] + StartNotes[10].Ms + PollMs, 400, 11, 2 * PollMs},
      {"held from within the last note", starts[43] + 100, 1000, 44, PollMs},
      {"clicked within note 7", starts[7] + 50, 100, 8, PollMs},
      {"clicked within the first note, from its start", starts[0], 199, 1, PollMs},
      {"clicked within the last note", starts[43] + 10, 380, 44, PollMs},
      {"clicked for 1 ms within note 20", starts[20] + 1, 1, 21, PollMs},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.What);
    script::Reset(T0);
    MouseReset();
    Load("wait " + std::to_string(press.At - T0) + "\nright " + std::to_string(press.Hold) + "\n");
    StartTune();
    const std::vector<script::Tone> want = Undisturbed(StartNotes, press.Played, press.Tail);
    EXPECT_EQ(script::Clock(), want.back().Start + want.back().Duration) << "returns as the tone goes off";
    EXPECT_EQ(TonesAfterSilence(), Show(want));
    EXPECT_FALSE(script::PointerShown());
  }
}

TEST_F(Sound, PlayNoteSoundsUntilTheNextToneAndReportsAHeldRightButton) {
  struct Case {
    const char* What;
    bool HeldAtStart;
    const char* Script;  // from the clock at the call
    bool Stop;
    bool Sounds;
    uint64_t Takes;
  };
  const Case cases[] = {
      {"nothing pressed", false, "", false, true, 100 + 2 * PollMs},
      {"right held from the start", true, "", true, false, PollMs},
      {"right pressed during the note and held", false, "wait 40\nright 200\n", true, true, 100 + 2 * PollMs},
      {"right clicked within the note", false, "wait 40\nright 30\n", true, true, 100 + 2 * PollMs},
      {"left held throughout", false, "hold 5 5 500\n", false, true, 100 + 2 * PollMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    script::Reset(T0);
    MouseReset();
    if (c.HeldAtStart) script::SetPointer(0, 0, false, true);
    Load(c.Script);
    // The waits' button globals belong to them.
    LeftButton = true;
    RightButton = false;
    MiddleButton = true;
    bool stop = !c.Stop;
    PlayNote(880, 100, stop);
    EXPECT_EQ(stop, c.Stop);
    EXPECT_EQ(script::Clock(), T0 + c.Takes);
    EXPECT_EQ(script::PointerShown(), !c.Stop);
    EXPECT_TRUE(LeftButton && !RightButton && MiddleButton);
    // No silence after a note: its tone goes on until someone stops it.
    host::Delay(50);
    const std::vector<script::Tone> want =
        c.Sounds ? std::vector<script::Tone>{{T0 + PollMs, 880, c.Takes - PollMs + 50}} : std::vector<script::Tone>{};
    EXPECT_EQ(Show(script::Tones()), Show(want));
  }
}

// The whole game through the script tool: "Music" chosen in the Setup
// dialog plays the start tune, one handicap stone, then the ready tune.
// Each played note's tone runs for its length plus the two button reads
// around it (one after the last note of a tune, before the tone goes off).
const std::string MusicSetup = AnswerNoToInstructions +
    "wait 50\nclick 235 375\nwait 150\n"  // Sound: Beeps -> Music
    "click 550 225\nwait 150\n"            // Handicap: 0 -> 1
    "click 320 450\n";                      // Done
constexpr uint64_t MusicSetupMs = AnswerNoToInstructionsMs + 50 + 30 + 150 + 30 + 150 + 30;

std::vector<script::Tone> ToneFile(const std::string& path) {
  std::vector<script::Tone> tones;
  std::ifstream in(path);
  script::Tone t;
  while (in >> t.Start >> t.Hz >> t.Duration) tones.push_back(t);
  return tones;
}

std::vector<script::Tone> RunMusic(const std::string& name, const std::string& more) {
  const std::string tones = TestPath(name + ".tones");
  std::remove(tones.c_str());
  EXPECT_EQ(RunQuorvelScript(name, MusicSetup + more, "--tones " + tones), 0);
  return ToneFile(tones);
}

// Checks that `got` from `from` on are the notes of `tune`, played back to
// back from their first start; gives the index past them.
size_t ExpectTune(const std::vector<script::Tone>& got, size_t from, const std::vector<Note>& tune, size_t played) {
  EXPECT_GE(got.size(), from + played);
  if (got.size() < from + played) return got.size();
  uint64_t start = got[from].Start;
  for (size_t k = 0; k < played; ++k) {
    const script::Tone& t = got[from + k];
    SCOPED_TRACE("note " + std::to_string(k));
    EXPECT_EQ(t.Hz, NoteHz[tune[k].Index]);
    EXPECT_EQ(t.Start, start);
    EXPECT_EQ(t.Duration, tune[k].Ms + (k + 1 < played ? 2 * PollMs : PollMs));
    start += t.Duration;
  }
  return from + played;
}

TEST(SoundInTheGame, MusicPlaysStartTuneThenReadyTune) {
  const auto tones = RunMusic("music_tunes", "wait 13000\n");
  ASSERT_EQ(tones.size(), StartNotes.size() + ReadyNotes.size());
  EXPECT_GT(tones[0].Start, MusicSetupMs - 30);
  const size_t next = ExpectTune(tones, 0, StartNotes, StartNotes.size());
  ExpectTune(tones, next, ReadyNotes, ReadyNotes.size());
  // Between the tunes: the handicap stone's five flashes.
  const uint64_t startEnd = tones[next - 1].Start + tones[next - 1].Duration;
  EXPECT_GE(tones[next].Start - startEnd, 375u);
  EXPECT_LT(tones[next].Start - startEnd, 400u);
}

TEST(SoundInTheGame, RightHeldFromTheStartSilencesTheStartTune) {
  // The right button goes down as Done is released, before the tune
  // starts, and comes up while the handicap stone flashes.
  const auto tones = RunMusic("music_right_held", "right 200\nwait 3000\n");
  ExpectTune(tones, 0, ReadyNotes, ReadyNotes.size());
  EXPECT_EQ(tones.size(), ReadyNotes.size());
  ASSERT_FALSE(tones.empty());
  EXPECT_LT(tones[0].Start, MusicSetupMs + 500) << "the start tune returned at once";
}

TEST(SoundInTheGame, RightPressedOrClickedInTheMiddleOfStartTuneEndsItWithThatNote) {
  const auto whole = RunMusic("music_reference", "wait 11000\n");
  ASSERT_GT(whole.size(), 12u);
  for (size_t note : {3u, 11u}) {
    SCOPED_TRACE("pressed in note " + std::to_string(note));
    // Down half-way through the note and held past its end.
    const uint64_t at = whole[note].Start + whole[note].Duration / 2;
    const std::string name = "music_right_" + std::to_string(note);
    const auto tones = RunMusic(name, "wait " + std::to_string(at - MusicSetupMs) + "\nright 300\nwait 3000\n");
    const size_t next = ExpectTune(tones, 0, StartNotes, note + 1);
    ExpectTune(tones, next, ReadyNotes, ReadyNotes.size());
    EXPECT_EQ(tones.size(), note + 1 + ReadyNotes.size());
  }
  // A click shorter than a note and inside it ends the tune with it too.
  const uint64_t at = whole[7].Start + 20;
  const auto clicked = RunMusic("music_right_click", "wait " + std::to_string(at - MusicSetupMs) + "\nright 100\nwait 11000\n");
  const size_t next = ExpectTune(clicked, 0, StartNotes, 8);
  ExpectTune(clicked, next, ReadyNotes, ReadyNotes.size());
  EXPECT_EQ(clicked.size(), 8 + ReadyNotes.size());
}

}  // namespace
