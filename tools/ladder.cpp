// quorvel-ladder [--games N] [--seed S] [--levels A:B[,A:B...]] [--rules R]
//                [--sizes N[,N]] [--nodes N]
// quorvel-ladder --self L [--games N] [--check] [--rules R] [--sizes ...]
//
// The strength ladder: headless games between the logic levels (Hard
// against Medium, Medium against Easy, Hard against Easy), on 12 x 12 and
// 19 x 19 with the initial rules (forks illegal, pair captures on), each
// level Green in every other game. Each move is the game's own: ComputerMove
// at the mover's level, then the after-move step (pair captures and the
// pairs-lost counters, the five-pairs win, the tie check once the passes
// exceed the tie limit). Green moves first; a side with no acceptable
// point ties the game, as in a game against the computer.
//
// Runs on the scripted host, where waits cost only virtual time. Every look
// at the mouse finds a fresh press or lets it go, so each announcement (a
// win, a tie) is answered by the first press made after it appeared, as a
// player answers it.
// Each game starts the clock at its own seed, from which every move
// reseeds the random draws, so the games differ and repeat exactly.
// Prints one table row per board size and pairing: N games each (default
// 50).
//
// --levels 4:3 plays those pairings instead (4 is Expert); --rules takes
// "captures", "forks" (the fork ban), both as "captures,forks" (the
// default) or "none"; --sizes picks the boards; --nodes sets Expert's node
// budget per move. Under a pairing with Expert a line follows its row: the
// moves where Expert had a win by five or by the fifth pair one move away
// and did not take it, and the games it lost after such a move (both
// must be 0), and the choices of its search that the move check refused.
// --self L plays level L against itself; with --check every move is put
// to the move check again once it stands, and the count of moves that it
// refuses is printed (it must be 0).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <array>

#include "ai/computer_move.h"
#include "ai/expert.h"
#include "position/board.h"
#include "game/game_loop.h"
#include "host/script/script_host.h"
#include "rules/captures.h"
#include "rules/fork.h"
#include "rules/move_check.h"
#include "rules/tie.h"
#include "shell/startup.h"

namespace {

// A game that is still going after this many moves is counted as a tie.
constexpr int MoveCap = 3000;

enum class Ending { Five, Pairs, Tie, NoMove, Cap };

struct Result {
  char Winner = ' ';  // 'X', 'O' or ' '
  Ending How = Ending::Tie;
  int Moves = 0;
  bool MissedWin[2] = {};  // Green, Yellow let a win one move away go
};

const char* LevelName(int level) {
  return level == 4 ? "Expert" : level == 3 ? "Hard" : level == 2 ? "Medium" : "Easy";
}

struct Rules {
  bool PairCaptures = true, ForksLegal = false;
};

// What the games count besides who won.
struct Watch {
  int WatchedLevel = 4;  // the level whose missed wins are counted
  bool Check = false;    // each move put to the move check again
  long Checked = 0, CheckRefused = 0;
  long MissedWins = 0, SearchRefused = 0;
};

// Whether Colour has a point the move check accepts where it wins at once:
// exactly five, or the pairs it takes there bring its count to five.
bool WinOneMoveAway(char colour, char other, const Rules& rules) {
  const int16_t taken = colour == GreenStone ? YellowPairsLost : GreenPairsLost;
  Searching = true;
  bool found = false;
  for (int16_t r = 1; r <= BoardSize && !found; ++r)
    for (int16_t c = 1; c <= BoardSize && !found; ++c) {
      Cell& point = Board(r, c);
      if (point.Kind != EmptyPoint) continue;
      point.Kind = colour;
      bool won = false, illegal = false, tied = false;
      CheckMove(won, illegal, tied, r, c, colour, other, rules.ForksLegal);
      if (!illegal && !won && rules.PairCaptures) {
        int pairs = 0;
        for (const Step& d : Steps)
          if (r + 3 * d.Row >= 1 && r + 3 * d.Row <= BoardSize && c + 3 * d.Col >= 1 && c + 3 * d.Col <= BoardSize &&
              Board(r + d.Row, c + d.Col).Kind == other && Board(r + 2 * d.Row, c + 2 * d.Col).Kind == other &&
              Board(r + 3 * d.Row, c + 3 * d.Col).Kind == colour)
            ++pairs;
        won = taken + pairs >= 5;
      }
      if (!illegal) found = won;
      point.Kind = EmptyPoint;
    }
  Searching = false;
  return found;
}

// Down at one look, up at the next, in two places by turns: no press is
// the second click of a double click on the one before.
void PressAtEveryOtherLook() {
  static int looks = 0;
  ++looks;
  const bool down = looks % 2 == 1;
  script::SetPointer(looks % 4 < 2 ? 600 : 620, 400, down, false);
}

// The 95 % Wilson interval of a share of k in n.
void Interval(int k, int n, double& low, double& high) {
  if (n == 0) {
    low = 0;
    high = 1;
    return;
  }
  const double z = 1.96, p = static_cast<double>(k) / n, z2n = z * z / n;
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double half = z * std::sqrt(p * (1 - p) / n + z2n / (4 * n)) / (1 + z2n);
  low = std::max(0.0, centre - half);
  high = std::min(1.0, centre + half);
}

Result PlayGame(int size, int greenLevel, int yellowLevel, uint64_t seed, const Rules& rules, Watch& watch) {
  script::Reset(seed);
  script::SetPointer(600, 400, false, false);
  BoardSize = static_cast<int16_t>(size);
  ClearBoard();
  NumberPoints();
  GreenPairsLost = YellowPairsLost = 0;

  Result result;
  bool won = false, tied = false, music = false;
  int16_t passes = 0;
  bool tieCheckDue = false;
  for (;;) {
    for (char mover : {GreenStone, YellowStone}) {
      const char other = mover == GreenStone ? YellowStone : GreenStone;
      bool illegal = false;
      int16_t row = 0, col = 0;
      const int level = mover == GreenStone ? greenLevel : yellowLevel;
      const bool watched = level == watch.WatchedLevel;
      const bool couldWin = watched && WinOneMoveAway(mover, other, rules);
      ComputerMove(won, illegal, tied, music, other, mover, row, col, false, static_cast<int16_t>(level),
                   rules.PairCaptures, rules.ForksLegal);
      if (illegal) {
        result.How = Ending::NoMove;
        return result;
      }
      ++result.Moves;
      if (level == 4) watch.SearchRefused += ExpertLast.Refused;
      if (watch.Check) {
        // The stone as it stands, through the move check once more.
        bool again = false, refused = false, t = false;
        Searching = true;
        CheckMove(again, refused, t, row, col, mover, other, rules.ForksLegal);
        Searching = false;
        ++watch.Checked;
        if (refused || again != won) {
          ++watch.CheckRefused;
          if (refused) Board(row, col).Kind = mover;
        }
      }
      bool tookWin = won;
      if (won) {
        result.Winner = mover;
        result.How = Ending::Five;
        return result;
      }
      int16_t captured = 0;
      if (rules.PairCaptures) CapturePairs(mover, other, row, col, captured, true);
      tookWin = tookWin || (mover == GreenStone ? YellowPairsLost : GreenPairsLost) + captured >= 5;
      if (couldWin && !tookWin) {
        ++watch.MissedWins;
        result.MissedWin[mover == GreenStone ? 0 : 1] = true;
      }
      if (captured >= 1) {
        if (mover == GreenStone) YellowPairsLost = static_cast<int16_t>(YellowPairsLost + captured);
        else GreenPairsLost = static_cast<int16_t>(GreenPairsLost + captured);
        CheckPairsWin(won, music);
        if (won) {
          result.Winner = mover;
          result.How = Ending::Pairs;
          return result;
        }
      }
      if (tieCheckDue) {
        CheckTie(tied, other, rules.ForksLegal);
        if (tied) {
          result.How = Ending::Tie;
          return result;
        }
      }
      if (result.Moves >= MoveCap) {
        result.How = Ending::Cap;
        return result;
      }
    }
    // One pass of the click loop: a move of each side.
    ++passes;
    if (passes > TieLimit()) tieCheckDue = true;
  }
}

struct Tally {
  int Wins = 0, Losses = 0, Ties = 0;
  int WinsAsGreen = 0, LossesAsGreen = 0;
  int Fives = 0, Pairs = 0, NoMoves = 0, Caps = 0;
  long Moves = 0;
};

bool ReadRules(const char* text, Rules& rules) {
  rules.PairCaptures = false;
  rules.ForksLegal = true;
  if (std::strcmp(text, "none") == 0) return true;
  std::string words(text);
  size_t at = 0;
  while (at <= words.size()) {
    const size_t comma = std::min(words.find(',', at), words.size());
    const std::string word = words.substr(at, comma - at);
    if (word == "captures") rules.PairCaptures = true;
    else if (word == "forks") rules.ForksLegal = false;
    else return false;
    at = comma + 1;
  }
  return true;
}

bool ReadLevels(const char* text, std::vector<std::array<int, 2>>& pairings) {
  pairings.clear();
  for (const char* p = text; *p;) {
    int a = 0, b = 0, used = 0;
    if (std::sscanf(p, "%d:%d%n", &a, &b, &used) != 2 || a < 1 || a > 4 || b < 1 || b > 4) return false;
    pairings.push_back({a, b});
    p += used;
    if (*p == ',') ++p;
    else if (*p) return false;
  }
  return !pairings.empty();
}

bool ReadSizes(const char* text, std::vector<int>& sizes) {
  sizes.clear();
  for (const char* p = text; *p;) {
    int n = 0, used = 0;
    if (std::sscanf(p, "%d%n", &n, &used) != 1 || n < MinBoardSize || n > MaxBoardSize) return false;
    sizes.push_back(n);
    p += used;
    if (*p == ',') ++p;
    else if (*p) return false;
  }
  return !sizes.empty();
}

// Level against itself with every move checked again.
int SelfPlay(int level, int games, uint64_t seed, const Rules& rules, const std::vector<int>& sizes, bool check) {
  Watch watch;
  watch.WatchedLevel = level;
  watch.Check = check;
  int greenWins = 0, yellowWins = 0, ties = 0;
  long moves = 0;
  for (int g = 0; g < games; ++g) {
    const int size = sizes[g % sizes.size()];
    const Result r = PlayGame(size, level, level, seed + 1000003ull * g + 7919ull * size, rules, watch);
    moves += r.Moves;
    if (r.Winner == GreenStone) ++greenWins;
    else if (r.Winner == YellowStone) ++yellowWins;
    else ++ties;
  }
  std::printf("Self-play %s: %d games, %ld moves, Green %d, Yellow %d, ties %d; moves checked %ld, refused %ld;"
              " search choices refused %ld; wins one move away missed %ld\n",
              LevelName(level), games, moves, greenWins, yellowWins, ties, watch.Checked, watch.CheckRefused,
              watch.SearchRefused, watch.MissedWins);
  return watch.CheckRefused == 0 && watch.SearchRefused == 0 && watch.MissedWins == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  int games = 50;
  uint64_t seed = 1;
  Rules rules;
  bool rulesGiven = false, check = false;
  int self = 0;
  std::vector<std::array<int, 2>> pairings = {{3, 2}, {2, 1}, {3, 1}};
  std::vector<int> sizes = {12, 19};
  for (int i = 1; i < argc; ++i) {
    const bool value = i + 1 < argc;
    if (std::strcmp(argv[i], "--games") == 0 && value) games = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--seed") == 0 && value) seed = std::strtoull(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--nodes") == 0 && value) ExpertLimits.Nodes = std::atol(argv[++i]);
    else if (std::strcmp(argv[i], "--self") == 0 && value) self = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--check") == 0) check = true;
    else if (std::strcmp(argv[i], "--rules") == 0 && value && ReadRules(argv[i + 1], rules)) rulesGiven = true, ++i;
    else if (std::strcmp(argv[i], "--levels") == 0 && value && ReadLevels(argv[i + 1], pairings)) ++i;
    else if (std::strcmp(argv[i], "--sizes") == 0 && value && ReadSizes(argv[i + 1], sizes)) ++i;
    else {
      std::fprintf(stderr,
                   "usage: quorvel-ladder [--games N] [--seed S] [--levels A:B[,A:B...]] [--rules R] [--sizes N[,N]]"
                   " [--nodes N]\n       quorvel-ladder --self L [--games N] [--check] [--rules R] [--sizes N[,N]]\n"
                   "R: captures, forks (the fork ban), captures,forks or none\n");
      return 2;
    }
  }
  if (self != 0 && (self < 1 || self > 4)) {
    std::fprintf(stderr, "quorvel-ladder: --self takes a level 1 to 4\n");
    return 2;
  }
  script::Reset(0);
  script::SetObserver(PressAtEveryOtherLook);
  StartGraphics();
  BeepsOn = false;
  if (self != 0) return SelfPlay(self, games, seed, rules, sizes, check);

  if (rulesGiven)
    std::printf("Rules: pair captures %s, forks %s\n\n", rules.PairCaptures ? "on" : "off",
                rules.ForksLegal ? "legal" : "illegal");
  std::printf(
      "| Board | Level A | Level B | Games | A wins | B wins | Ties | A's win share (95 %% interval) |"
      " A as Green (W-L) | A as Yellow (W-L) | By five | By pairs | Mean moves |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (int size : sizes)
    for (const auto& pairing : pairings) {
      Tally t;
      Watch watch;
      int lostAfterMiss = 0;
      for (int g = 0; g < games; ++g) {
        const bool aGreen = g % 2 == 0;
        const int green = aGreen ? pairing[0] : pairing[1];
        const int yellow = aGreen ? pairing[1] : pairing[0];
        const Result r = PlayGame(size, green, yellow, seed + 1000003ull * g + 7919ull * size, rules, watch);
        t.Moves += r.Moves;
        if (r.How == Ending::Five) ++t.Fives;
        if (r.How == Ending::Pairs) ++t.Pairs;
        if (r.How == Ending::NoMove) ++t.NoMoves;
        if (r.How == Ending::Cap) ++t.Caps;
        if (r.Winner == ' ') {
          ++t.Ties;
          continue;
        }
        const bool aWon = (r.Winner == GreenStone) == aGreen;
        if (aWon) ++t.Wins;
        else ++t.Losses;
        // The loser is the side that moved second to the winner.
        if (r.MissedWin[r.Winner == GreenStone ? 1 : 0]) ++lostAfterMiss;
        if (aGreen) aWon ? ++t.WinsAsGreen : ++t.LossesAsGreen;
      }
      double low, high;
      Interval(t.Wins, games, low, high);
      std::printf("| %dx%d | %s | %s | %d | %d | %d | %d | %.0f %% (%.0f to %.0f %%) | %d-%d | %d-%d | %d | %d | %.1f |\n",
                  size, size, LevelName(pairing[0]), LevelName(pairing[1]), games, t.Wins, t.Losses, t.Ties,
                  games ? 100.0 * t.Wins / games : 0.0, 100 * low, 100 * high, t.WinsAsGreen,
                  t.LossesAsGreen, t.Wins - t.WinsAsGreen, t.Losses - t.LossesAsGreen, t.Fives, t.Pairs,
                  games ? static_cast<double>(t.Moves) / games : 0.0);
      if (t.NoMoves + t.Caps > 0)
        std::printf("|   | (ties: %d with no acceptable point, %d at the %d-move cap) ||||||||||||\n", t.NoMoves, t.Caps,
                    MoveCap);
      if (pairing[0] == 4 || pairing[1] == 4)
        std::printf("|   | (Expert: %ld wins one move away missed, %d games lost after one; %ld search choices refused"
                    " by the move check) ||||||||||||\n",
                    watch.MissedWins, lostAfterMiss, watch.SearchRefused);
      std::fflush(stdout);
    }
  return 0;
}
