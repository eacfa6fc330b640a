// Whole games as a player meets them: runs of the program through the
// script tool, judged from their screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/script/script_host.h"
#include "tests/game_run.h"
#include "tests/test_support.h"
#include "ui/widgets.h"

namespace {

// Two humans: Green makes five on row 3 and wins, the win is taken back,
// the game goes on, Green wins again and a click starts a new game.
TEST(GameEndToEnd, FiveInARowWinsAndBackTakesTheWinBack) {
  PlayerRun run("e2e_five");
  run.SetupBox(235, 275);  // Player 2: Human
  run.Done();
  run.Snap("start");
  const Stone moves[] = {{3, 3}, {8, 3}, {3, 4}, {8, 5}, {3, 5}, {8, 7}, {3, 6}};
  for (const Stone& m : moves) run.Point(m.Row, m.Col);
  run.Snap("before_last_yellow");
  run.Point(8, 9);
  run.Point(3, 7, 1500);
  run.Snap("win");
  run.Tap(EmptyPanelX, EmptyPanelY);
  run.Snap("offer");
  run.Click(520, 205);  // Back
  run.Snap("after_back");
  run.Point(9, 1);
  run.Point(3, 7, 1500);
  run.Snap("win_again");
  run.Click(EmptyPanelX, EmptyPanelY);  // ends the message
  run.Snap("offer_again");
  run.Click(EmptyPanelX, EmptyPanelY);  // passes the Back offer by
  run.Snap("new_game");
  ASSERT_EQ(run.Go(), 0);

  const Shot start = run.Get("start"), before = run.Get("before_last_yellow"), win = run.Get("win"),
             offer = run.Get("offer"), back = run.Get("after_back"), again = run.Get("win_again"),
             offerAgain = run.Get("offer_again"), fresh = run.Get("new_game");

  EXPECT_TRUE(ShowsMessage(win, "Green", "Wins!"));
  for (int c = 3; c <= 7; ++c) EXPECT_EQ(StoneOn(win, 3, c), Green) << c;

  // The Back offer: the dot on the winning stone, Back alone available,
  // the pairs-lost heading back under the buttons.
  EXPECT_EQ(offer.At(7 * 36, 3 * 36), LightMagenta);
  EXPECT_EQ(Differences(offer, start, PairsLostArea), 0);
  EXPECT_TRUE(Available(offer, 490, 193));
  for (int x : {490, 570})
    for (int y : {140, 299}) EXPECT_FALSE(Available(offer, x, y)) << x << "," << y;

  // Back restores the position before Yellow's last stone: the winning
  // stone and (8,9) are gone, and no dot stands on either.
  EXPECT_EQ(Differences(back, before, BoardArea, {DotOn(3, 6)}), 0);
  EXPECT_EQ(back.At(6 * 36, 3 * 36), Green) << "no dot";
  EXPECT_EQ(StoneOn(back, 3, 7), Grey);
  EXPECT_EQ(StoneOn(back, 8, 9), Grey);
  // Yellow is to move, and the turn box says so; the heading stays.
  EXPECT_EQ(Differences(back, TurnBox('O'), TurnText), 0) << "Yellow's Turn";
  EXPECT_EQ(Differences(back, start, PairsLostArea), 0);

  // Yellow moves, Green wins again in the same game; the click that ends
  // the message leaves the Back offer waiting for a click of its own, and
  // that click on the panel starts a new game on the same screen as the
  // first.
  EXPECT_TRUE(ShowsMessage(again, "Green", "Wins!"));
  EXPECT_EQ(StoneOn(again, 9, 1), Yellow);
  EXPECT_EQ(StonesOn(again), 9);
  EXPECT_TRUE(Available(offerAgain, 490, 193));
  EXPECT_EQ(StonesOn(offerAgain), 9);
  EXPECT_EQ(Differences(fresh, start, WholeScreen), 0);
}

// Two humans: Green captures five Yellow pairs, with a Back after the
// first capture that brings the pair and the pairs-lost display back.
TEST(GameEndToEnd, FivePairsWinAndBackRestoresACapture) {
  PlayerRun run("e2e_pairs");
  run.SetupBox(235, 275);
  run.Done();
  run.Snap("start");
  for (const Stone& m : std::vector<Stone>{{2, 1}, {2, 2}, {4, 1}, {2, 3}}) run.Point(m.Row, m.Col);
  run.Snap("before_capture");
  run.Point(2, 4, 2000);
  run.Snap("captured");
  run.Point(4, 2);
  run.Click(520, 205);  // Back
  run.Snap("after_back");
  // The capture again, then four more; Green's (12,8) only passes a turn.
  const Stone rest[] = {{2, 4}, {4, 2}, {6, 1}, {4, 3}, {4, 4}, {6, 2}, {8, 1}, {6, 3}, {6, 4},
                        {8, 2}, {10, 1}, {8, 3}, {8, 4}, {10, 2}, {12, 8}, {10, 3}};
  for (const Stone& m : rest) run.Point(m.Row, m.Col, m.Col == 4 ? 2000 : 700);
  run.Point(10, 4, 3000);
  run.Snap("won");
  run.Tap(EmptyPanelX, EmptyPanelY);
  run.Snap("offer");
  run.Click(EmptyPanelX, EmptyPanelY);
  run.Snap("new_game");
  ASSERT_EQ(run.Go(), 0);

  const Shot start = run.Get("start"), before = run.Get("before_capture"), captured = run.Get("captured"),
             back = run.Get("after_back"), won = run.Get("won"), offer = run.Get("offer"),
             fresh = run.Get("new_game");

  EXPECT_EQ(StoneOn(captured, 2, 2), Grey);
  EXPECT_EQ(StoneOn(captured, 2, 3), Grey);
  EXPECT_EQ(StoneOn(captured, 2, 4), Green);
  EXPECT_EQ(captured.At(520, 418), Yellow) << "one pair lost by Yellow";
  EXPECT_NE(captured.At(543, 418), Yellow);

  // Everything as before the capture but the dot, which stood on (2,3)
  // and has no stone left to mark now that (4,2) is gone too.
  EXPECT_EQ(Differences(back, before, WholeScreen, {DotOn(2, 3)}), 0);
  EXPECT_EQ(StoneOn(back, 2, 2), Yellow);
  EXPECT_EQ(back.At(3 * 36, 2 * 36), Yellow) << "no dot";
  EXPECT_NE(back.At(520, 418), Yellow);

  // Five pairs: "Wins" without the mark of five in a row.
  EXPECT_TRUE(ShowsMessage(won, "Green", "Wins"));
  EXPECT_FALSE(ShowsMessage(won, "Green", "Wins!"));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(offer.At(520 + 23 * k, 418), Yellow) << k;
  EXPECT_NE(offer.At(635, 418), Yellow) << "no sixth pair";
  EXPECT_TRUE(Available(offer, 490, 193));
  EXPECT_FALSE(Available(offer, 490, 140));
  EXPECT_EQ(Differences(fresh, start, WholeScreen), 0);
}

// Two humans: Green's fifth stone forms an illegal fork, is refused and
// shown, and Green plays elsewhere. Then "Exit to DOS?": No, later Yes.
TEST(GameEndToEnd, IllegalForkRefusedThenQuit) {
  PlayerRun run("e2e_fork");
  run.SetupBox(235, 275);
  run.Done();
  const Stone moves[] = {{5, 5}, {10, 2}, {5, 6}, {10, 4}, {5, 7}, {10, 6}, {6, 5}, {10, 8}};
  for (const Stone& m : moves) run.Point(m.Row, m.Col);
  run.Snap("before_fork");
  run.Point(7, 5, 1000);
  run.Snap("fork");
  run.Click(560, 100);  // on the logo: no board point
  run.Snap("refused");
  run.Point(8, 10);
  run.Snap("chosen");
  run.Click(520, 155);  // Quit
  run.Snap("quit_box");
  run.Click(340, 270);  // No
  run.Snap("after_no");
  run.Click(520, 155);
  run.Click(140, 270);  // Yes
  run.Snap("closing");
  run.Text += "key\nwait 100\n";
  ASSERT_EQ(run.Go(), 0);

  const Shot before = run.Get("before_fork"), fork = run.Get("fork"), refused = run.Get("refused"),
             chosen = run.Get("chosen"), box = run.Get("quit_box"), no = run.Get("after_no"),
             closing = run.Get("closing");

  // Red lines from the tips (5,7) and (7,5) to the corner (5,5), three
  // pixels wide over the stones they cross, and the message.
  for (int d : {-1, 1}) {
    EXPECT_EQ(fork.At(6 * 36, 5 * 36 + d), Red) << "across (5,6)";
    EXPECT_EQ(fork.At(5 * 36 + d, 6 * 36), Red) << "across (6,5)";
  }
  EXPECT_EQ(StoneOn(fork, 7, 5), Green);
  EXPECT_TRUE(ShowsMessage(fork, "Illegal", "Fork"));

  // After the click the board is as before the stone, but for the dot,
  // and the pairs-lost heading is back with the panel.
  EXPECT_EQ(Differences(refused, before, BoardArea, {DotOn(10, 8)}), 0);
  EXPECT_EQ(Differences(refused, before, PairsLostArea), 0);
  EXPECT_EQ(StoneOn(refused, 7, 5), Grey);

  EXPECT_EQ(StoneOn(chosen, 8, 10), Green);
  EXPECT_EQ(StoneOn(chosen, 7, 5), Grey);
  EXPECT_EQ(Differences(chosen, TurnBox('O'), TurnText), 0) << "Yellow's Turn";

  // The question box, then No: the screen exactly as before.
  EXPECT_EQ(box.At(65, 205), Blue);
  EXPECT_EQ(box.At(61, 250), Red) << "its frame";
  EXPECT_EQ(box.At(115, 255), Cyan) << "Yes";
  EXPECT_EQ(box.At(320, 255), Cyan) << "No";
  EXPECT_GT(CountIn(box, {70, 200, 410, 245}, Yellow), 100) << "the question";
  EXPECT_EQ(Differences(no, chosen, WholeScreen), 0);

  // Yes: graphics off, the closing text screen, which the key ends.
  EXPECT_GT(CountIn(closing, WholeScreen, Black), 640 * 480 * 9 / 10);
  EXPECT_GT(CountIn(closing, WholeScreen, White), 1000) << "its text";
}

// New game, then Setup with the board grown to 19: the panel comes back
// as it was and the board is drawn at pitch 24.
TEST(GameEndToEnd, NewAndSetupWithALargerBoard) {
  PlayerRun run("e2e_setup");
  run.Done();
  run.Snap("start");
  run.Point(6, 6, 1200);
  run.Snap("mid_game");
  run.Click(600, 155);  // New
  run.Snap("new_box");
  run.Click(140, 270, 800);  // Yes
  run.Snap("new_game");
  run.Point(6, 6, 1200);
  run.Snap("before_setup");
  run.Click(600, 205);  // Setup
  run.Snap("setup_box");
  run.Click(140, 270);  // Yes
  for (int k = 0; k < 7; ++k) run.SetupBox(260, 225);
  run.Snap("dialog");
  run.Done();
  run.Snap("size19");
  run.Pitch = 24;
  run.Point(10, 10, 1200);
  run.Snap("played19");
  ASSERT_EQ(run.Go(), 0);

  const Shot start = run.Get("start"), mid = run.Get("mid_game"), newBox = run.Get("new_box"),
             fresh = run.Get("new_game"), before = run.Get("before_setup"), setupBox = run.Get("setup_box"),
             dialog = run.Get("dialog"), big = run.Get("size19"), played = run.Get("played19");

  EXPECT_EQ(StonesOn(mid), 2) << "the stone and the reply";
  EXPECT_GT(CountIn(newBox, {70, 200, 410, 245}, Yellow), 100) << "New Game?";
  EXPECT_EQ(Differences(fresh, start, WholeScreen), 0);
  EXPECT_GT(CountIn(setupBox, {70, 200, 410, 245}, Yellow), CountIn(newBox, {70, 200, 410, 245}, Yellow))
      << "the longer question";
  EXPECT_EQ(dialog.At(45, 300), Grey) << "the Setup window";

  EXPECT_EQ(Differences(big, before, RightPanel), 0);
  for (int k = 1; k <= 19; ++k) {
    EXPECT_EQ(big.At(24 * k, 36), Red) << k;
    EXPECT_EQ(big.At(36, 24 * k), Red) << k;
    if (k < 19) {
      EXPECT_EQ(big.At(24 * k + 12, 36), Grey) << k;
    }
  }
  EXPECT_EQ(CountIn(big, {457, 27, 461, 461}, Black), 5 * 435) << "the shadow";
  EXPECT_EQ(big.At(465, 240), Blue);
  EXPECT_EQ(StonesOn(big, 19, 24), 0);
  EXPECT_EQ(StoneOn(played, 10, 10, 24), Green);
  EXPECT_EQ(StonesOn(played, 19, 24), 2);
}

// Against the Easy computer, Help moves for the human until the game is
// over: the end is announced and the next game starts.
TEST(GameEndToEnd, HelpPlaysAGameAgainstEasyToItsEnd) {
  PlayerRun run("e2e_easy");
  run.SetupBox(520, 275);  // Logic Level: Hard -> Easy
  run.Done();
  // Ends by a five, five pairs, or a tie once the tie check is due.
  constexpr int Clicks = 110;
  for (int k = 0; k < Clicks; ++k) {
    run.Snap(std::to_string(k));
    run.Click(520, 260, 5000);
  }
  run.Snap(std::to_string(Clicks));
  ASSERT_EQ(run.Go(), 0);

  const std::vector<std::pair<std::string, std::string>> ends = {
      {"Green", "Wins!"}, {"Yellow", "Wins!"}, {"Green", "Wins"}, {"Yellow", "Wins"}, {"Tie", "Game"}};
  std::vector<Shot> endShots;
  for (const auto& e : ends) endShots.push_back(Message(e.first, e.second));
  int end = -1;
  std::string shown;
  for (int k = 1; k < Clicks && end < 0; ++k) {
    const Shot s = run.Get(std::to_string(k));
    for (size_t e = 0; e < ends.size(); ++e)
      if (Differences(s, endShots[e], MessageText) == 0) {
        end = k;
        shown = ends[e].first + " " + ends[e].second;
      }
    if (end < 0) {
      EXPECT_TRUE(Available(s, 490, 246)) << "waiting for the next click " << k;
    }
  }
  ASSERT_GE(end, 1) << "no end announced";
  ASSERT_LE(end + 3, Clicks);
  SCOPED_TRACE(shown);
  const bool won = shown != "Tie Game";
  const Shot last = run.Get(std::to_string(end)), afterEnd = run.Get(std::to_string(end + 1));
  // A win waits for the Back offer's own click; a tie starts the next game.
  const Shot fresh = run.Get(std::to_string(end + (won ? 2 : 1)));
  const Shot next = run.Get(std::to_string(end + (won ? 3 : 2)));
  if (shown == "Green Wins!" || shown == "Yellow Wins!") {
    EXPECT_TRUE(HasFive(last, shown[0] == 'G' ? Green : Yellow));
  }
  // A tie needs the tie check, due after 68 clicks, or a full board.
  if (shown == "Tie Game") {
    EXPECT_GT(end, 68);
  }
  // The click that ends the announcement does nothing more.
  if (won) {
    EXPECT_TRUE(Available(afterEnd, 490, 193)) << "the Back offer";
    EXPECT_EQ(StonesOn(afterEnd), StonesOn(last));
  }
  EXPECT_EQ(StonesOn(fresh), 0);
  EXPECT_EQ(StonesOn(next), 2) << "Help in the new game";
}

// Instr and About in the middle of a game against the computer: the game
// comes back exactly as it was, last-move dot on the reply included, and
// the same player moves on.
TEST(GameEndToEnd, InstructionsAndAboutReturnToTheGameAsItWas) {
  PlayerRun run("instr_in_game");
  run.Done();
  run.Point(6, 6, 1500);  // a Green stone and the computer's reply
  run.Snap("before");
  run.Click(520, 320);    // Instr: the contents page
  run.Click(520, 450);    // Next
  run.Click(330, 450);    // Done
  run.Snap("after_instr");
  run.Click(600, 320);    // About
  run.Click(330, 450);    // Done
  run.Snap("after_about");
  run.Point(8, 3, 1500);
  run.Snap("next_move");
  ASSERT_EQ(run.Go(), 0);

  const Shot before = run.Get("before");
  EXPECT_EQ(StonesOn(before), 2);
  int dots = 0;  // the dot shows on exactly one stone: the reply
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 12; ++c) dots += CountIn(before, DotOn(r, c), Blue) > 0 && StoneOn(before, r, c) == Yellow;
  EXPECT_EQ(dots, 1);
  EXPECT_EQ(Differences(before, run.Get("after_instr"), WholeScreen), 0);
  EXPECT_EQ(Differences(before, run.Get("after_about"), WholeScreen), 0);
  const Shot next = run.Get("next_move");
  EXPECT_EQ(StoneOn(next, 8, 3), Green) << "Green is still to move";
  EXPECT_EQ(StonesOn(next), 4);
}

}  // namespace
