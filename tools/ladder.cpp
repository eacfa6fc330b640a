// quorvel-ladder [--games N] [--seed S]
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
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ai/computer_move.h"
#include "position/board.h"
#include "game/game_loop.h"
#include "host/script/script_host.h"
#include "rules/captures.h"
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
};

const char* LevelName(int level) { return level == 3 ? "Hard" : level == 2 ? "Medium" : "Easy"; }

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

Result PlayGame(int size, int greenLevel, int yellowLevel, uint64_t seed) {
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
      ComputerMove(won, illegal, tied, music, other, mover, row, col, false,
                   static_cast<int16_t>(mover == GreenStone ? greenLevel : yellowLevel), true, false);
      if (illegal) {
        result.How = Ending::NoMove;
        return result;
      }
      ++result.Moves;
      if (won) {
        result.Winner = mover;
        result.How = Ending::Five;
        return result;
      }
      int16_t captured = 0;
      CapturePairs(mover, other, row, col, captured, true);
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
        CheckTie(tied, other, false);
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

}  // namespace

int main(int argc, char** argv) {
  int games = 50;
  uint64_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--games") == 0 && i + 1 < argc) games = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
    else {
      std::fprintf(stderr, "usage: quorvel-ladder [--games N] [--seed S]\n");
      return 2;
    }
  }
  script::Reset(0);
  script::SetObserver(PressAtEveryOtherLook);
  StartGraphics();
  BeepsOn = false;

  const int pairings[3][2] = {{3, 2}, {2, 1}, {3, 1}};
  std::printf(
      "| Board | Level A | Level B | Games | A wins | B wins | Ties | A's win share (95 %% interval) |"
      " A as Green (W-L) | A as Yellow (W-L) | By five | By pairs | Mean moves |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (int size : {12, 19})
    for (const auto& pairing : pairings) {
      Tally t;
      for (int g = 0; g < games; ++g) {
        const bool aGreen = g % 2 == 0;
        const int green = aGreen ? pairing[0] : pairing[1];
        const int yellow = aGreen ? pairing[1] : pairing[0];
        const Result r = PlayGame(size, green, yellow, seed + 1000003ull * g + 7919ull * size);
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
      std::fflush(stdout);
    }
  return 0;
}
