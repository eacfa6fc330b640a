// One press, one action, for presses as people make them: a tap between
// two polls, 30 ms, and the 150 and 300 ms of an unhurried hand. Whole runs
// of the program through the script tool, judged from their screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/instructions.h"
#include "tests/game_run.h"

namespace {

constexpr int PressLengths[] = {0, 30, 150, 300};

std::string Named(const char* what, int ms) { return std::string(what) + "_" + std::to_string(ms); }

// The page window as the viewer draws it, colour 0 shown as `background`.
Shot Page(int index, int background = 0) {
  return Drawn([&] {
    SetBkColor(background);
    DrawInstructionPage(index);
  });
}
constexpr Box PageWindow{40, 95, 600, 478};

// Quit's box over the board: its blue face, where the board has no blue
// but a last-move dot.
bool ShowsQuitBox(const Shot& s) { return CountIn(s, {100, 230, 300, 290}, Blue) > 5000; }

// The screen changes nothing but the last-move dot between two waits.
bool SameGame(const Shot& a, const Shot& b) { return Differences(a, b, WholeScreen) == 0; }

// Against the computer: every box, dialog and page answered with a press of
// each length leaves exactly what its answer asks for, and no stone.
TEST(Presses, EveryAnswerIsSpentWhereItIsGiven) {
  for (int ms : PressLengths) {
    SCOPED_TRACE(std::to_string(ms) + " ms");
    PlayerRun run(Named("press_answers", ms));
    run.Text = "wait 1300\n";
    run.Press(420, 390, ms, 600);  // "Do you want instructions?" No
    run.Snap("setup");
    run.Press(320, 450, ms, 800);  // Done, over a 12-line board's row 13
    run.Snap("game");
    run.PressPoint(6, 6, ms, 1500);
    run.Snap("moved");
    const int boxes[3][2] = {{520, 155}, {600, 155}, {600, 205}};  // Quit, New, Setup
    for (int k = 0; k < 3; ++k) {
      run.Press(boxes[k][0], boxes[k][1], ms);
      run.Press(340, 270, ms);  // No, over the board
      run.Snap("no" + std::to_string(k));
    }
    run.Press(520, 260, ms, 3000);  // Help
    run.Snap("help");
    run.Press(520, 320, ms);  // Instr
    run.Snap("page0");
    run.Press(520, 450, ms);  // Next
    run.Snap("page1");
    run.Press(130, 450, ms);  // Prev
    run.Snap("page0_again");
    run.Press(330, 450, ms);  // Done
    run.Snap("after_instr");
    run.Press(600, 320, ms);  // About
    run.Press(330, 450, ms);  // Done
    run.Snap("after_about");
    run.Press(600, 155, ms);         // New
    run.Press(140, 270, ms, 1000);   // Yes, over the board
    run.Snap("new_game");
    run.PressPoint(6, 6, ms, 1500);
    run.Snap("new_moved");
    // Setup, Yes, the board size changed by `clicks` on the box at x, Done
    // (over a 9-line board's point (9, 7), a 19-line board's (19, 13)),
    // and a move in the middle.
    auto resize = [&](const std::string& tag, int x, int clicks, int pitch) {
      run.Press(600, 205, ms);
      run.Press(140, 270, ms);
      for (int k = 0; k < clicks; ++k) run.SetupBox(x, 225);
      run.Press(320, 450, ms, 800);
      run.Snap(tag);
      run.Pitch = pitch;
      run.PressPoint(480 / pitch / 2, 480 / pitch / 2, ms, 1500);
      run.Snap(tag + "_moved");
    };
    resize("size9", 200, 3, 48);    // 12 -> 9 lines
    resize("size19", 260, 10, 24);  // 9 -> 19 lines
    run.Press(520, 155, ms);  // Quit
    run.Press(140, 270, ms, 400);  // Yes
    run.Snap("closing");
    run.Text += "key\nwait 100\n";
    ASSERT_EQ(run.Go(), 0);

    EXPECT_EQ(run.Get("setup").At(45, 300), Grey) << "the Setup dialog";
    const Shot game = run.Get("game"), moved = run.Get("moved"), help = run.Get("help");
    EXPECT_EQ(StonesOn(game), 0);
    EXPECT_TRUE(Available(game, 490, 140)) << "waiting for a click, not for a point";
    EXPECT_EQ(StonesOn(moved), 2) << "one stone and one reply";
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(SameGame(run.Get("no" + std::to_string(k)), moved)) << "No " << k;
    EXPECT_EQ(StonesOn(help), 4) << "one Help and one reply";
    EXPECT_EQ(Differences(run.Get("page0"), Page(0), PageWindow), 0);
    EXPECT_EQ(Differences(run.Get("page1"), Page(1), PageWindow), 0) << "Next turns one page";
    EXPECT_EQ(Differences(run.Get("page0_again"), Page(0), PageWindow), 0) << "Prev turns one page";
    EXPECT_TRUE(SameGame(run.Get("after_instr"), help));
    EXPECT_TRUE(SameGame(run.Get("after_about"), help));
    EXPECT_EQ(StonesOn(run.Get("new_game")), 0);
    EXPECT_EQ(StonesOn(run.Get("new_moved")), 2);
    const Shot size9 = run.Get("size9"), size19 = run.Get("size19");
    EXPECT_EQ(StonesOn(size9, 9, 48), 0);
    EXPECT_TRUE(Available(size9, 490, 140));
    EXPECT_EQ(StonesOn(run.Get("size9_moved"), 9, 48), 2);
    EXPECT_EQ(StonesOn(size19, 19, 24), 0);
    EXPECT_TRUE(Available(size19, 490, 140));
    EXPECT_EQ(StonesOn(run.Get("size19_moved"), 19, 24), 2);
    const Shot closing = run.Get("closing");
    EXPECT_GT(CountIn(closing, WholeScreen, White), 1000) << "the closing screen stays for its key";
  }
}

// Yes to "Do you want instructions?": the contents page, and it stays.
TEST(Presses, TheOpeningYesShowsTheFirstPage) {
  for (int ms : PressLengths) {
    SCOPED_TRACE(std::to_string(ms) + " ms");
    PlayerRun run(Named("press_opening_yes", ms));
    run.Text = "wait 1300\n";
    run.Press(220, 390, ms, 1000);
    run.Snap("page");
    ASSERT_EQ(run.Go(), 0);
    EXPECT_EQ(Differences(run.Get("page"), Page(0, 1), PageWindow), 0);
  }
}

// Setup's board-size box: a press of any length up to 300 ms adds one
// line; held for 2 s it runs on to 19. The board drawn after Done tells.
TEST(Presses, ASetupBoxChangesOnceAPressAndRepeatsWhenHeld) {
  struct Case {
    int Ms, Lines;
  } cases[] = {{0, 13}, {30, 13}, {150, 13}, {300, 13}, {2000, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Ms) + " ms");
    PlayerRun run(Named("press_setup_box", c.Ms));
    run.Press(280, 225, c.Ms, c.Ms + 300);  // the plus half of "Boardsize"
    run.Done();
    run.Snap("board");
    ASSERT_EQ(run.Go(), 0);
    const Shot board = run.Get("board");
    const int pitch = 480 / (c.Lines + 1);
    EXPECT_EQ(board.At(c.Lines * pitch, 100), Red) << "the last grid line";
    EXPECT_EQ(board.At(c.Lines * pitch + pitch / 2, 100), Blue) << "and the margin beyond it";
  }
}

// Two humans: the fork message, the win message and the Back offer after
// it, each dismissed by a press on a vacant point that would take a stone.
// The next press comes well after the double-click time, else it would be
// the rest of the answer.
TEST(Presses, MessagesAndTheBackOfferTakeTheirOwnClicks) {
  for (int ms : PressLengths) {
    SCOPED_TRACE(std::to_string(ms) + " ms");
    PlayerRun run(Named("press_messages", ms));
    run.SetupBox(235, 275);  // Player 2: Human
    run.Done();
    const Stone opening[] = {{5, 5}, {10, 2}, {5, 6}, {10, 4}, {5, 7}, {10, 6}, {6, 5}, {10, 8}};
    for (const Stone& m : opening) run.Point(m.Row, m.Col);
    run.Point(7, 5, 1000);  // an illegal fork
    run.Snap("fork");
    run.PressPoint(2, 11, ms, 1200);
    run.Snap("refused");
    const Stone onward[] = {{8, 10}, {11, 1}, {5, 8}, {11, 3}};
    for (const Stone& m : onward) run.Point(m.Row, m.Col);
    run.Point(5, 9, 1500);  // five in row 5
    run.Snap("win");
    run.PressPoint(2, 11, ms, 1200);
    run.Snap("offer");
    run.Press(520, 205, ms, 1200);  // Back
    run.Snap("back");
    run.Point(11, 5);
    run.Point(5, 9, 1500);
    run.Snap("win_again");
    run.PressPoint(2, 11, ms, 1200);
    run.Snap("offer_again");
    run.PressPoint(2, 11, ms, 1200);  // passes the offer by: a new game
    run.Snap("new_game");
    run.PressPoint(6, 6, ms);
    run.Snap("new_moved");
    ASSERT_EQ(run.Go(), 0);

    const Shot fork = run.Get("fork"), refused = run.Get("refused"), win = run.Get("win"), offer = run.Get("offer"),
               back = run.Get("back"), again = run.Get("win_again"), offerAgain = run.Get("offer_again");
    ASSERT_TRUE(ShowsMessage(fork, "Illegal", "Fork"));
    EXPECT_FALSE(ShowsMessage(refused, "Illegal", "Fork"));
    EXPECT_EQ(StoneOn(refused, 2, 11), Grey) << "the press that ended the message placed no stone";
    EXPECT_EQ(StonesOn(refused), 8);

    ASSERT_TRUE(ShowsMessage(win, "Green", "Wins!"));
    EXPECT_TRUE(Available(offer, 490, 193)) << "the Back offer waits for its own click";
    EXPECT_FALSE(ShowsMessage(offer, "Green", "Wins!"));
    EXPECT_EQ(StoneOn(offer, 2, 11), Grey);
    EXPECT_EQ(StonesOn(offer), StonesOn(win));
    EXPECT_EQ(StoneOn(back, 5, 9), Grey) << "Back took the winning stone back";
    EXPECT_EQ(StoneOn(back, 11, 3), Grey) << "and Yellow's stone before it";

    ASSERT_TRUE(ShowsMessage(again, "Green", "Wins!"));
    EXPECT_TRUE(Available(offerAgain, 490, 193));
    EXPECT_EQ(StoneOn(offerAgain, 2, 11), Grey);
    EXPECT_EQ(StonesOn(run.Get("new_game")), 0);
    EXPECT_EQ(StonesOn(run.Get("new_moved")), 1) << "two humans: one stone a click";
  }
}

// Two humans on 9 lines, forks legal and no captures, fill the board in a
// pattern without any five until one point is left: a tie. The press that
// ends the message, on that last point, starts nothing in the new game.
TEST(Presses, TheTieMessageTakesItsOwnClick) {
  std::vector<Stone> greens, yellows;
  FillingOfNine(greens, yellows);
  ASSERT_EQ(greens.size(), 41u);
  const Stone last = greens.back();
  for (int ms : PressLengths) {
    SCOPED_TRACE(std::to_string(ms) + " ms");
    PlayerRun run(Named("press_tie", ms));
    run.SetupBox(235, 275);                              // Player 2: Human
    for (int k = 0; k < 3; ++k) run.SetupBox(200, 225);  // 9 lines
    run.SetupBox(520, 325);                              // Forks: Legal
    run.SetupBox(520, 375);                              // Pair Capture: No
    run.Done();
    run.Pitch = 48;
    for (int k = 0; k < 40; ++k) {
      run.Point(greens[k].Row, greens[k].Col, 500);
      run.Point(yellows[k].Row, yellows[k].Col, k == 39 ? 1000 : 500);
    }
    run.Snap("tie");
    run.PressPoint(last.Row, last.Col, ms, 1000);
    run.Snap("new_game");
    run.PressPoint(5, 5, ms);
    run.Snap("new_moved");
    ASSERT_EQ(run.Go(), 0);

    ASSERT_TRUE(ShowsMessage(run.Get("tie"), "Tie", "Game"));
    EXPECT_EQ(StonesOn(run.Get("new_game"), 9, 48), 0);
    EXPECT_EQ(StonesOn(run.Get("new_moved"), 9, 48), 1);
  }
}

// A press made while the computer's stone flashes began before the board
// it would act on was there: on the board it is dropped, and the buttons
// answer the next press. On the panel, which did not change, it is taken
// whole as the next click: Quit asks its question.
TEST(Presses, APressDuringTheComputersFlashCountsOnlyOnThePanel) {
  for (int ms : PressLengths) {
    SCOPED_TRACE(std::to_string(ms) + " ms");
    PlayerRun run(Named("press_flash", ms));
    run.Done();
    const std::string firstMove = "move 216 216\nwait 10\nclick 216 216\nwait 500\n";  // (6,6); the reply flashes from 376 ms
    run.Text += firstMove;
    run.PressPoint(12, 12, ms, 2500);
    run.Snap("moved");
    run.Click(520, 155);  // Quit
    run.Snap("quit_box");
    run.Click(340, 270);  // No
    run.Snap("after_no");
    run.Point(1, 1, 500);  // the next move; its reply flashes from 376 ms
    run.Press(520, 155, ms, 2500);  // Quit, during that flash
    run.Snap("quit_early");
    ASSERT_EQ(run.Go(), 0);

    const Shot moved = run.Get("moved"), box = run.Get("quit_box");
    EXPECT_EQ(StoneOn(moved, 12, 12), Grey);
    EXPECT_EQ(StonesOn(moved), 2);
    EXPECT_TRUE(Available(moved, 490, 140));
    EXPECT_GT(CountIn(box, {70, 200, 410, 245}, Yellow), 100) << "Quit asks its question";
    EXPECT_TRUE(ShowsQuitBox(box));
    EXPECT_TRUE(SameGame(run.Get("after_no"), moved));
    EXPECT_FALSE(ShowsQuitBox(moved));
    EXPECT_TRUE(ShowsQuitBox(run.Get("quit_early"))) << "Quit pressed during the flash";
  }
}

// Two taps inside one flash of the computer's stone are two presses, each
// judged in turn: the one on the board is dropped, the one on the panel
// taken, whichever comes first. Quit's box waits for a press made after it
// came, so a board tap where its No lies, made before, does not answer it.
TEST(Presses, TwoTapsInOneFlashAreJudgedOneByOne) {
  struct Case {
    bool BoardFirst;
    int BoardX, BoardY;
  } cases[] = {{true, 72, 72}, {false, 340, 270}};  // point (2,2); No
  for (const Case& c : cases) {
    SCOPED_TRACE(c.BoardFirst ? "board, then Quit" : "Quit, then board");
    PlayerRun run(std::string("press_flash_taps_") + (c.BoardFirst ? "board_first" : "quit_first"));
    run.Done();
    run.Text += "move 216 216\nwait 10\nclick 216 216\nwait 400\n";  // (6,6); the reply flashes from 376 ms
    const int first[2] = {c.BoardFirst ? c.BoardX : 520, c.BoardFirst ? c.BoardY : 155};
    const int second[2] = {c.BoardFirst ? 520 : c.BoardX, c.BoardFirst ? 155 : c.BoardY};
    run.Tap(first[0], first[1], 100);      // at 440 ms
    run.Tap(second[0], second[1], 1500);  // at 540 ms
    run.Snap("after");
    ASSERT_EQ(run.Go(), 0);

    const Shot after = run.Get("after");
    EXPECT_TRUE(ShowsQuitBox(after)) << "Quit asks its question";
    if (c.BoardFirst) {
      EXPECT_EQ(StoneOn(after, 2, 2), Grey) << "the board tap placed no stone";
    }
  }
}

// Holding a command button runs it again after the repeat delay.
TEST(Presses, HoldingHelpRepeatsIt) {
  PlayerRun run("press_help_held");
  run.Done();
  run.Press(520, 260, 2500, 6000);
  run.Snap("held");
  ASSERT_EQ(run.Go(), 0);
  EXPECT_GE(StonesOn(run.Get("held")), 6) << "Help ran at least three times";
}

// A new stone flashes as the player sees it: dark and colour in turn, each
// on the screen long enough for shots 10 ms apart to catch it, five times,
// and then it stays.
TEST(Presses, ANewStoneVisiblyFlashes) {
  PlayerRun run("press_flash_shots");
  run.Done();
  run.Text += "move 216 216\nwait 10\nclick 216 216\n";
  constexpr int Shots = 60;
  for (int k = 0; k < Shots; ++k) {
    run.Snap(std::to_string(k));
    run.Text += "wait 10\n";
  }
  ASSERT_EQ(run.Go(), 0);
  std::string phases;  // a letter for each phase seen: d(ark), g(reen)
  for (int k = 0; k < Shots; ++k) {
    const uint32_t c = run.Get(std::to_string(k)).At(6 * 36 - 1, 6 * 36 - 1);
    if (c != Green && c != Black) continue;  // not yet played
    const char letter = c == Green ? 'g' : 'd';
    if (phases.empty() || phases.back() != letter) phases += letter;
  }
  EXPECT_EQ(phases, "dgdgdgdgdg");
}

}  // namespace
