// The whole game's history (Back to the start): over recorded games, Back
// down to the first move and Forward to the end pass through the same
// positions, pairs lost and turn, captures undone and made again; a new
// move drops what lies ahead; a line that ended in a win ends in it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/history.h"
#include "game/kept_game.h"
#include "game/replay.h"
#include "host/script/script_host.h"
#include "tests/test_support.h"
#include "ui/mouse.h"

namespace {

// "1"/"2" a Back snapshot of that player, "b1"/"b2" that snapshot put back,
// "g6.6" a green stone, "y6.7" a yellow one, "+6.7" a point its captures
// empty.
std::vector<RecordedEvent> Line(const std::string& text) {
  std::vector<RecordedEvent> events;
  std::istringstream in(text);
  for (std::string w; in >> w;) {
    RecordedEvent e;
    if (w == "1" || w == "2" || w == "b1" || w == "b2") {
      e.What = w[0] == 'b' ? RecordedEvent::Back : RecordedEvent::Snap;
      e.Player = w.back() - '0';
    } else if (w[0] == '+') {
      events.back().Captured.push_back({std::stoi(w.substr(1)), std::stoi(w.substr(w.find('.') + 1))});
      continue;
    } else {
      e.Green = w[0] == 'g';
      e.Row = std::stoi(w.substr(1));
      e.Col = std::stoi(w.substr(w.find('.') + 1));
    }
    events.push_back(e);
  }
  return events;
}

struct Seen {
  std::vector<std::string> Rows;
  int Green, Yellow;
  bool Player1ToMove;
  bool operator==(const Seen&) const = default;
};

// What the board and the pairs lost hold, with move numbers.
Seen Look(const GameState& game) {
  Seen s{{}, GreenPairsLost, YellowPairsLost, game.Player1ToMove};
  for (int r = 1; r <= BoardSize; ++r) {
    std::string row;
    for (int c = 1; c <= BoardSize; ++c) {
      const Cell& cell = Board(r, c);
      row += cell.Kind == GreenStone ? 'G' : cell.Kind == YellowStone ? 'Y' : '.';
      row += cell.Kind == EmptyPoint ? "" : std::to_string(cell.Order);
      row += ' ';
    }
    s.Rows.push_back(row);
  }
  return s;
}

// The position the first `count` events make, as the board would hold it.
Seen After(const std::vector<RecordedEvent>& line, size_t count, bool player1) {
  const HistoryPositions p = PlayEvents(BoardSize, line, count);
  Seen s{{}, p.Now.GreenPairsLost, p.Now.YellowPairsLost, player1};
  for (int r = 0; r < BoardSize; ++r) {
    std::string row;
    for (int c = 0; c < BoardSize; ++c) {
      const HistoryPoint& pt = p.Now.Points[r][c];
      row += pt.Kind == '.' ? "." : std::string(1, pt.Kind) + std::to_string(pt.Order);
      row += ' ';
    }
    s.Rows.push_back(row);
  }
  return s;
}

struct History : ::testing::Test {
  std::unique_ptr<GameState> State = std::make_unique<GameState>();
  GameState& Game = *State;

  void SetUp() override {
    script::Reset();
    StartTestGraphics();
    MouseReset();
    BoardSize = 12;
    ClearBoard();
    NumberPoints();
    ResetGameState(Game);
    Game.PairCaptures = true;
    Game.VsComputer = false;
  }
  // The line played: the board as the game left it at its end. Each is a
  // game the rules allow.
  void Played(const std::vector<RecordedEvent>& line, bool player1ToMove) {
    GameRecord record;
    record.Setup.VsComputer = Game.VsComputer;
    record.Events = line;
    std::string why;
    EXPECT_TRUE(CheckRecordedGame(record, why)) << why;
    Game.Events = line;
    Game.Player1ToMove = player1ToMove;
    ShowEventsPosition(Game);
  }
};

struct RecordedLine {
  const char* What;
  const char* Events;
  bool VsComputer, Player1ToMoveAtEnd;
  size_t Turns;   // the Backs that take it to the first move
  int FirstStones;  // the stones on the board there
};

const RecordedLine Games[] = {
    // Green's 6.9 takes Yellow's pair; Yellow's 3.4 takes Green's.
    {"two humans", "1 g6.6 2 y6.7 1 g1.1 2 y6.8 1 g6.9 +6.7 +6.8 2 y3.1 1 g3.3 2 y5.5 1 g3.2 2 y3.4 +3.3 +3.2 1 g10.10",
     false, false, 5, 1},
    // Two handicap stones, a reply to each move, Help's move for Green
    // (its snapshot, its stone, the reply), a capture by the computer.
    {"against the computer", "y9.9 y10.10 1 g6.6 y6.7 1 g6.5 y6.4 +6.5 +6.6 1 g1.1 y6.8 1 g12.12 y5.5",
     true, true, 4, 2},
    // A Back of one move in the middle (the option came on later): the
    // turns it took back are still the game's history.
    {"with a Back of one move", "1 g6.6 2 y6.7 1 g5.5 2 y5.6 b1 1 g4.4 2 y4.5 1 g3.3", false, false, 3, 1},
};

TEST_F(History, BackToTheStartAndForwardToTheEndPassTheSamePositions) {
  for (const RecordedLine& g : Games) {
    SetUp();
    Game.VsComputer = g.VsComputer;
    const std::vector<RecordedEvent> line = Line(g.Events);
    Played(line, g.Player1ToMoveAtEnd);
    const Seen end = Look(Game);
    EXPECT_EQ(end, After(line, line.size(), g.Player1ToMoveAtEnd)) << g.What;

    std::vector<Seen> back{end};
    while (HistoryBack(Game)) {
      back.push_back(Look(Game));
      // Each step is where the side to move stood at one of its turns.
      EXPECT_EQ(back.back(), After(line, Game.Events.size(), g.Player1ToMoveAtEnd)) << g.What;
      EXPECT_EQ(Game.Events.size() + Game.Ahead.size(), line.size()) << g.What;
      ASSERT_LE(back.size(), line.size()) << g.What << ": Back goes round";
    }
    EXPECT_EQ(back.size() - 1, g.Turns) << g.What;
    int stones = 0;
    for (const std::string& row : back.back().Rows) stones += static_cast<int>(std::count(row.begin(), row.end(), ' ')) -
                                                              static_cast<int>(std::count(row.begin(), row.end(), '.'));
    EXPECT_EQ(stones, g.FirstStones) << g.What;

    std::vector<Seen> forward{Look(Game)};
    while (HistoryForward(Game)) forward.push_back(Look(Game));
    EXPECT_EQ(std::vector<Seen>(back.rbegin(), back.rend()), forward) << g.What;
    EXPECT_TRUE(Game.Ahead.empty()) << g.What;
    EXPECT_FALSE(Game.GameWon) << g.What;
    // The dot is on the last stone again.
    const RecordedEvent& last = line.back().What == RecordedEvent::Stone ? line.back() : line[line.size() - 2];
    EXPECT_EQ(Game.LastRow * 100 + Game.LastCol, last.Row * 100 + last.Col) << g.What;
  }
}

TEST_F(History, ANewMoveAfterBackDropsTheMovesAhead) {
  const std::vector<RecordedEvent> line = Line(Games[0].Events);
  Played(line, false);
  ASSERT_TRUE(HistoryBack(Game));
  ASSERT_TRUE(HistoryBack(Game));
  ASSERT_FALSE(Game.Ahead.empty());
  // Yellow plays elsewhere, as a move notes itself.
  NoteSnapshot(Game, 2);
  Board(12, 12).Kind = YellowStone;
  NoteStone(Game, YellowStone, 12, 12);
  EXPECT_TRUE(Game.Ahead.empty());
  EXPECT_FALSE(HistoryForward(Game));
  EXPECT_EQ(Board(12, 12).Kind, YellowStone);
}

TEST_F(History, ALineThatEndedInAWinEndsInItAgain) {
  struct Win {
    const char* What;
    const char* Events;
  };
  // Five in a row for Green; five pairs taken by Green.
  const Win wins[] = {
      {"five", "1 g1.1 2 y2.1 1 g1.2 2 y2.2 1 g1.3 2 y2.3 1 g1.4 2 y2.4 1 g1.5"},
      {"five pairs",
       "1 g1.1 2 y1.2 1 g3.1 2 y1.3 1 g1.4 +1.2 +1.3 2 y3.2 1 g10.10 2 y3.3 1 g3.4 +3.2 +3.3 2 y5.2 1 g11.11 "
       "2 y5.3 1 g5.1 2 y8.12 1 g5.4 +5.2 +5.3 2 y7.2 1 g7.1 2 y7.3 1 g7.4 +7.2 +7.3 2 y9.2 1 g9.1 2 y9.3 1 g9.4 "
       "+9.2 +9.3"},
  };
  for (const Win& w : wins) {
    SetUp();
    const std::vector<RecordedEvent> line = Line(w.Events);
    // The message the win brings back waits for a press.
    std::string error;
    ASSERT_TRUE(script::LoadText("wait 20000\nclick 300 300\nwait 1000\n", error)) << error;
    Played(line, false);
    const Seen end = Look(Game);
    Game.GameWon = true;
    ASSERT_TRUE(HistoryBack(Game)) << w.What;
    EXPECT_FALSE(Game.GameWon) << w.What;
    ASSERT_TRUE(HistoryForward(Game)) << w.What;
    EXPECT_TRUE(Game.GameWon) << w.What;
    EXPECT_EQ(Look(Game), end) << w.What;
  }
}

}  // namespace
