// The game record: its text read back as written, every damaged or cut
// record refused naming its line, and the notes the game takes as it plays
// written through the store.
#include <gtest/gtest.h>

#include <string>

#include "game/kept_game.h"
#include "host/script/script_store.h"
#include "host/store.h"
#include "options/game_record.h"
#include "options/stored_settings.h"

namespace {

// Two humans on 12 x 12: six stones, the fifth taking Yellow's pair.
GameRecord Sample() {
  // Only the events, the turn count and the last move are written by hand here. The boards and the
  // pairs lost come from replaying the events, so they cannot disagree with the moves.
  GameRecord g;
  g.Setup.VsComputer = false;
  auto stone = [](bool green, int r, int c, std::vector<std::pair<int, int>> taken = {}) {
    RecordedEvent e;
    e.Green = green;
    e.Row = r;
    e.Col = c;
    e.Captured = taken;
    return e;
  };
  // Taken just before that player's stone, so each snapshot holds the board as it was before the
  // player's own move.
  auto snap = [](int player) {
    RecordedEvent e;
    e.What = RecordedEvent::Snap;
    e.Player = player;
    return e;
  };
  // Twelve events for six stones, as every stone has a snapshot ahead of it. Player 1's last
  // snapshot comes before green 6 9 and still shows Yellow on 6 7 and 6 8; player 2's last one
  // comes after the capture.
  g.Events = {snap(1), stone(true, 6, 6),  snap(2), stone(false, 6, 7), snap(1), stone(true, 1, 1),
              snap(2), stone(false, 6, 8), snap(1), stone(true, 6, 9, {{6, 7}, {6, 8}}), snap(2),
              stone(false, 2, 2)};
  // Stones are counted here, not events, and the last move is the point of the final stone, yellow
  // 2 2.
  g.TurnCount = 6;
  g.LastRow = g.LastCol = 2;
  size_t at = 0;
  std::string why;
  EXPECT_TRUE(ReplayEvents(12, g.Events, g.Now, g.Snapshot1, g.Snapshot2, at, why)) << why;
  return g;
}

// Gives the number, from 1, of the first line that begins with `start`. Each step lands just after
// a newline, so a match in the middle of a line does not count. `start` may itself run over a
// newline: "green 6 6\nto" finds the event ahead and not the first stone on the same point.
int LineOf(const std::string& text, const std::string& start) {
  int line = 1;
  for (size_t k = 0; k < text.size(); k = text.find('\n', k) + 1, ++line)
    if (text.compare(k, start.size(), start) == 0) return line;
  ADD_FAILURE() << "no line " << start;
  return 0;
}

// Changes the first occurrence only. A `from` that is not there fails the test, so a case cannot
// go on unnoticed with an undamaged record.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(GameRecord, ReadsBackAsWrittenAndNoneIsNoGame) {
  const GameRecord g = Sample();
  // Two stones taken make one pair. Rows counts from 0, so Rows[5] is row 6: Green on columns 6
  // and 9, with 7 and 8 empty again.
  EXPECT_EQ(g.Now.YellowPairsLost, 1);
  EXPECT_EQ(g.Now.Rows[5], ".....G..G...");
  const std::string text = FormatGameRecord(g);
  EXPECT_NE(text.find("\ngreen 6 9 takes 6 7 6 8\n"), std::string::npos) << text;
  GameRecord back;
  std::string why;
  ASSERT_EQ(ParseGameRecord(text, back, why), RecordRead::Game) << why;
  // Comparing the text written again covers whatever the record writes, without naming each field.
  EXPECT_EQ(FormatGameRecord(back), text);
  // Player 1's snapshot was taken before the capture, so Yellow's pair still stands beside the
  // stone on 6 6.
  EXPECT_EQ(back.Snapshot1.Rows[5], ".....GYY....");
  EXPECT_EQ(back.Snapshot2, g.Snapshot2);
  EXPECT_FALSE(back.Setup.VsComputer);
  EXPECT_EQ(ParseGameRecord("", back, why), RecordRead::None);
  EXPECT_EQ(ParseGameRecord(NoGameRecord(), back, why), RecordRead::None);
  // Version 1, kept before the events ahead and the result: a game still
  // played.
  const std::string one = Replaced(Replaced(Replaced(text, "version 2", "version 1"), "ahead = 0\n", ""),
                                   "result = playing\n", "");
  GameRecord old;
  ASSERT_EQ(ParseGameRecord(one, old, why), RecordRead::Game) << why;
  // The old record is written again as version 2, with the two lines it lacked filled in.
  EXPECT_EQ(FormatGameRecord(old), text);
}

TEST(GameRecord, ADamagedRecordIsRefusedNamingItsLine) {
  const std::string good = FormatGameRecord(Sample());
  struct Case {
    const char* What;
    std::string Text;
    std::string Line;  // the start of the line named, in Text
    const char* Why;
  };
  // The line named is where the reader stops, which need not be the line changed: with 13 events
  // counted, the "ahead" line is read as the thirteenth event and refused there.
  const Case cases[] = {
      {"foreign", "volume = 3\n", "volume", "not a VGA-Quorvel game record"},
      {"other version", Replaced(good, "version 2", "version 3"), "# VGA", "version 3 is not one"},
      {"not text", Replaced(good, "turn-count = 6", "turn-count = \x01"), "turn-count", "not text"},
      {"size out of range", Replaced(good, "board-size = 12", "board-size = 25"), "board-size", "\"25\" is no value"},
      {"setting out of place", Replaced(good, "sound = none", "keep-game = yes"), "keep-game", "not \"sound = ...\""},
      {"occupied point", Replaced(good, "yellow 2 2", "yellow 6 6"), "yellow 6 6", "occupied point"},
      {"off the board", Replaced(good, "yellow 2 2", "yellow 2 13"), "yellow 2 13", "not \"green|yellow"},
      {"a capture of nothing", Replaced(good, "takes 6 7 6 8", "takes 1 1 6 8"), "green 6 9", "no opponent's"},
      {"an odd capture", Replaced(good, "takes 6 7 6 8", "takes 6 7"), "green 6 9", "not \"green|yellow"},
      {"stones not the moves'", Replaced(good, ".Y..........\n", ".YG.........\n"), "board ", "not where the events"},
      {"pairs not the moves'", Replaced(good, "board pairs-lost = 0 1", "board pairs-lost = 0 2"), "board ",
       "not where the events"},
      {"Back not the moves'", Replaced(good, "back-2 pairs-lost = 0 1", "back-2 pairs-lost = 1 1"), "back-2",
       "player 2's Back"},
      {"more events counted", Replaced(good, "events = 12", "events = 13"), "ahead", "not \"green|yellow"},
      {"an event ahead on an occupied point", Replaced(good, "ahead = 0\n", "ahead = 1\ngreen 6 6\n"), "green 6 6\nto",
       "occupied point"},
      {"a result unknown", Replaced(good, "result = playing", "result = won"), "result", "not playing"},
      {"no stone at the last move", Replaced(good, "last-move = 2 2", "last-move = 3 3"), "last-move",
       "no stone on the last move"},
      {"the computer to move",
       Replaced(Replaced(good, "player-2 = human", "player-2 = computer"), "player-1", "player-2"), "to-move",
       "never waits"},
      {"more after the end", good + "end\n", "end", "more after"},
  };
  for (const Case& c : cases) {
    // The target starts as a whole game with a turn count no case's text holds, so a refused
    // record that still wrote into it would show.
    GameRecord out = Sample();
    out.TurnCount = 99;
    std::string why;
    EXPECT_EQ(ParseGameRecord(c.Text, out, why), RecordRead::Refused) << c.What;
    // The last line of that start: "end" and "more after" share theirs.
    int line = LineOf(c.Text, c.Line);
    if (std::string(c.What) == "more after the end") ++line;
    EXPECT_EQ(why.rfind("line " + std::to_string(line) + ": ", 0), 0u) << c.What << ": " << why;
    EXPECT_NE(why.find(c.Why), std::string::npos) << c.What << ": " << why;
    EXPECT_EQ(out.TurnCount, 99) << c.What << ": refused, yet taken";
  }
}

TEST(GameRecord, ARecordCutAnywhereIsRefused) {
  // Cuts start at one byte because an empty text reads as no game and is not refused.
  const std::string good = FormatGameRecord(Sample());
  GameRecord out;
  std::string why;
  // All but the last newline: a cut there loses nothing.
  for (size_t n = 1; n + 1 < good.size(); ++n)
    ASSERT_EQ(ParseGameRecord(good.substr(0, n), out, why), RecordRead::Refused) << n << " bytes";
  EXPECT_EQ(ParseGameRecord(good.substr(0, good.size() - 1), out, why), RecordRead::Game) << why;
}

// The notes the game takes, as the game's procedures take them; the
// record they make is written through the store.
TEST(GameRecord, TheNotesOfAGameAreWrittenThroughTheStore) {
  script::SetStoreFolder("");
  script::ClearStore();
  Settings kept;
  kept.Opt.KeepGame = true;
  StoreSettings(kept);
  // The board, its size and the pairs lost are globals, so they have to be set up and kept in step
  // with `game` by hand.
  BoardSize = 12;
  GameState game;
  game.VsComputer = false;
  game.NewSetupRequested = false;
  ResetGameState(game);
  ClearBoard();
  NumberPoints();
  game.Player1Snapshot.Board = game.Player2Snapshot.Board = Board;
  // Plays one stone in the order of Sample's events: the snapshot first, then the stone.
  auto play = [&](char colour, int r, int c) {
    BoardSnapshot& s = colour == GreenStone ? game.Player1Snapshot : game.Player2Snapshot;
    // The board must be copied before the stone is put on it, or the snapshot would already hold
    // the move.
    s.Board = Board;
    s.GreenPairsLost = GreenPairsLost;
    s.YellowPairsLost = YellowPairsLost;
    Board(r, c).Kind = colour;
    NoteSnapshot(game, colour == GreenStone ? 1 : 2);
    NoteStone(game, colour, r, c);
  };
  play(GreenStone, 6, 6);
  play(YellowStone, 6, 7);
  play(GreenStone, 1, 1);
  play(YellowStone, 6, 8);
  // Noted while Yellow's two stones still stand. Nothing tells the notes of the capture directly,
  // yet the record must come out with "takes 6 7 6 8".
  play(GreenStone, 6, 9);
  // The capture, as CapturePairs makes it.
  Board(6, 7).Kind = Board(6, 8).Kind = EmptyPoint;
  YellowPairsLost = 1;
  play(YellowStone, 2, 2);
  game.LastRow = game.LastCol = 2;
  game.TurnCount = 6;
  GameRecord want = Sample();
  // The record's sound setting follows the global, so the wanted one takes it from there too and
  // the comparison holds whichever way it is set.
  want.Setup.Sound = BeepsOn ? 1 : 0;
  EXPECT_EQ(FormatGameRecord(RecordOf(game)), FormatGameRecord(want));

  // Green's Back, put on the board as RestoreSnapshot puts it: Yellow's
  // snapshot came since, so it is an event.
  NoteBack(game, 1, game.Player1Snapshot);
  Board = game.Player1Snapshot.Board;
  // Player 1's snapshot is older than the capture, so the pair is no longer lost, and there is no
  // last move to show.
  YellowPairsLost = 0;
  game.LastRow = game.LastCol = 0;
  KeepUnfinishedGame(game);
  std::string text, why;
  ASSERT_EQ(host::ReadStored("game", text, why), host::StoreRead::Read) << why;
  // The moves taken back stay in the record; the Back is added after them as one more event.
  EXPECT_NE(text.find("\nyellow 2 2\nback 1\nahead = 0\nto-move"), std::string::npos) << text;
  GameRecord out;
  ASSERT_EQ(ParseGameRecord(text, out, why), RecordRead::Game) << why;
  // Replaying the Back must leave the board equal to player 1's snapshot, with Yellow's pair
  // standing again and green 6 9 gone.
  EXPECT_EQ(out.Now, out.Snapshot1);
  EXPECT_EQ(out.Now.Rows[5], ".....GYY....");

  // A won game leaves none behind.
  game.GameWon = true;
  KeepUnfinishedGame(game);
  // The stored text is still there to read, but it now says that there is no game.
  ASSERT_EQ(host::ReadStored("game", text, why), host::StoreRead::Read) << why;
  EXPECT_EQ(text, NoGameRecord());
  // Settings and store outlive the test, so they are put back for the tests after it.
  StoreSettings(Settings{});
  script::ClearStore();
}

}  // namespace
