// What the game says for a screen reader (quorvel-script --speech), and
// reduced motion (--reduced-motion): a new stone without its flash, in the
// same time.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game_run.h"
#include "tests/test_support.h"

namespace {

struct Line {
  uint64_t Clock = 0;
  std::string Politeness, Text;
};

std::vector<Line> SpeechLines(const std::string& path) {
  std::vector<Line> lines;
  std::istringstream in(ReadText(path));
  for (Line l; in >> l.Clock >> l.Politeness && std::getline(in, l.Text);) {
    l.Text.erase(0, 1);
    lines.push_back(l);
  }
  return lines;
}

// Two humans: a change in Setup and in the Options window, a capture, a
// refused fork, and five in a row. What must be said, in this order (other
// lines may come between).
TEST(Speech, SaysWhatTheScreenSaysWithItsUrgency) {
  const std::string speech = TestPath("speech_game.said"), again = TestPath("speech_game_without.trace");
  std::remove(speech.c_str());
  PlayerRun run("speech_game");
  run.SetupBox(235, 275);  // Player 2: Human
  run.Done();
  run.Text += "options\nwait 500\n";
  run.Click(440, 190, 300);  // Volume one less
  run.Click(320, 450);       // Done
  const Stone moves[] = {{2, 1}, {2, 2}, {4, 1}, {2, 3}};
  for (const Stone& m : moves) run.Point(m.Row, m.Col);
  run.Point(2, 4, 2000);  // takes the pair (2,3) and (2,2)
  const Stone forkMoves[] = {{10, 2}, {5, 5}, {10, 4}, {5, 6}, {10, 6}, {5, 7}, {10, 8}, {6, 5}, {12, 12}};
  for (const Stone& m : forkMoves) run.Point(m.Row, m.Col);
  run.Point(7, 5, 1000);    // Green's fork, refused
  run.Click(560, 100);      // ends the message
  run.Point(5, 8);
  run.Point(12, 1);
  run.Point(5, 9, 1500);    // five: Green wins
  ASSERT_EQ(run.Go("--speech " + speech), 0);

  const struct {
    const char* Politeness;
    const char* Text;
  } want[] = {
      {"polite", "VGA-Quorvel 2.0 by the Quorvel Team"},
      {"assertive", "Do you want instructions? Yes or No"},
      {"polite",
       "Setup. Boardsize 12, Player 2 Computer, Computer Colour Yellow, Sound Beeps, Handicap 0, Logic Level Hard, "
       "Forks Illegal, Pair Capture Yes. Done to play."},
      {"polite", "Player 2 Human"},
      {"polite", "Green's Turn"},
      {"polite",
       "Options. Volume 10, Mute when hidden No, Remember Setup No, Keep unfinished game No, Stone marks No, Move "
       "numbers No, Reduced motion No, Back One move, Levels Three, Help Plays. Done to go back."},
      {"polite", "Volume 9"},
      {"polite", "Green 2 1"},
      {"polite", "Yellow's Turn"},
      {"polite", "Yellow 2 2"},
      {"polite", "Green 2 4"},
      {"polite", "Green takes a pair at 2 3 and 2 2"},
      {"polite", "Yellow's Turn"},
      {"polite", "Green 7 5"},
      {"assertive", "Illegal Fork"},
      {"polite", "Green 5 8"},
      {"polite", "Green 5 9"},
      {"assertive", "Green Wins!"},
  };
  const std::vector<Line> said = SpeechLines(speech);
  std::string all;
  for (const Line& l : said) all += std::to_string(l.Clock) + " " + l.Politeness + " " + l.Text + "\n";
  size_t k = 0;
  for (const auto& w : want) {
    while (k < said.size() && said[k].Text != w.Text) ++k;
    ASSERT_LT(k, said.size()) << "not said, or not in this order: " << w.Text << "\n" << all;
    EXPECT_EQ(said[k].Politeness, w.Politeness) << w.Text;
    ++k;
  }
  for (size_t i = 1; i < said.size(); ++i) EXPECT_LE(said[i - 1].Clock, said[i].Clock) << said[i].Text;

  // Saying costs nothing: the same run without it waits at the same times
  // on the same pictures.
  std::string out;
  std::ofstream(TestPath("speech_game_without.script")) << run.Text;
  ASSERT_EQ(RunCommand(std::string(QUORVEL_SCRIPT_TOOL) + " --trace " + again + " " +
                           TestPath("speech_game_without.script") + " 2>&1",
                       out),
            0)
      << out;
  EXPECT_EQ(ReadText(again), ReadText(TestPath("speech_game.trace")));
}

// A new stone, in shots 10 ms apart: with reduced motion in its colour in
// the first shot that shows it and never dark after, without it dark and
// green in turn five times; the game waits again at the same times on the
// same pictures.
TEST(ReducedMotion, ANewStoneStandsInItsColourForTheFlashsTime) {
  struct Case {
    const char* Name;
    const char* Options;
    const char* Phases;
  } cases[] = {
      {"motion_plain", "", "dgdgdgdgdg"},
      {"motion_reduced", "--reduced-motion", "g"},
  };
  std::string traces[2];
  for (int i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.Name);
    PlayerRun run(c.Name);
    run.Done();
    run.Text += "move 216 216\nwait 10\ntap 216 216\n";
    constexpr int Shots = 45;
    for (int k = 0; k < Shots; ++k) {
      run.Snap(std::to_string(k));
      run.Text += "wait 10\n";
    }
    run.Text += "wait 3000\n";  // the reply, and the wait after it
    ASSERT_EQ(run.Go(c.Options), 0);
    std::string phases;  // a letter for each phase seen: d(ark), g(reen)
    for (int k = 0; k < Shots; ++k) {
      const uint32_t colour = run.Get(std::to_string(k)).At(6 * 36 - 1, 6 * 36 - 1);
      if (colour != Green && colour != Black) continue;
      const char letter = colour == Green ? 'g' : 'd';
      if (phases.empty() || phases.back() != letter) phases += letter;
    }
    EXPECT_EQ(phases, c.Phases);
    traces[i] = ReadText(TestPath(std::string(c.Name) + ".trace"));
  }
  EXPECT_NE(traces[0].find('\n'), std::string::npos);
  EXPECT_EQ(traces[0], traces[1]);
}

// The closing screen's blinking lines: with reduced motion they stand in
// their colour, and two shots half a blink apart are the same.
TEST(ReducedMotion, TheClosingScreenDoesNotBlink) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "plain");
    PlayerRun run(reduced ? "motion_closing_reduced" : "motion_closing_plain");
    run.Done();
    run.Click(520, 155);  // Quit
    run.Click(140, 270);  // Yes
    run.Snap("a");
    run.Text += "wait 267\n";
    run.Snap("b");
    ASSERT_EQ(run.Go(reduced ? "--reduced-motion" : ""), 0);
    const Shot a = run.Get("a"), b = run.Get("b");
    EXPECT_GT(CountIn(a, WholeScreen, Red), 100) << "the red line shows";
    EXPECT_EQ(Differences(a, b, WholeScreen) == 0, reduced);
  }
}

}  // namespace
