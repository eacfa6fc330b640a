/*
 * Chooses Expert's move with a deepening negamax search: alpha-beta windows, a transposition
 * table, and fours and captures followed past the nominal depth. ExpertSelectPoint calls
 * ExpertChoice, which has SearchRoot load the game into the one Searcher, deepen until a budget
 * runs out and leave its findings in Roots, Ties and ExpertLast; a random draw among the ties
 * gives the move. ExpertSelectPoint then falls back on Roots, so it must read them after that
 * search and before another. The engine, the table and these lists are static, so only one search
 * may run at a time.
 */
#include "ai/expert.h"

#include <algorithm>
#include <chrono>

#include "ai/expert_board.h"
#include "host/random.h"
#include "position/board.h"
#include "rules/move_check.h"

ExpertBudget ExpertLimits;
ExpertReport ExpertLast;

namespace expert {
namespace {

constexpr int Infinity = 10000000;
constexpr int Win = 1000000;
// Win scores lose one point a ply, and plies stay far below 1000, so a win at ply 7 (999993) still
// lies beyond this bound.
constexpr int WinBound = Win - 1000;  // beyond it a score is a win in so many plies
// MoveLists has a row for each ply up to this. Depth 20 and 14 quiet plies end at ply 34, so
// raising either limit must keep the sum below it.
constexpr int MaxPly = 60;
// Past the depth only fours, captures and the answers they force.
constexpr int QuiescencePlies = 14;
constexpr int QuiescenceWidth = 8;
constexpr int RootWidth = 24;
constexpr int MaxDepth = 20;

// What the pairs taken are worth: the fifth wins, so the fourth is dear.
const int PairValue[6] = {0, 40, 100, 260, 900, 0};
// The move order: a stone in a window with n own stones and none of the
// other's (Attack), or n of the other's and none own (Defend).
const int Attack[5] = {1, 6, 45, 450, 200000};
// At each count from one stone up Attack outweighs Defend, so extending an own three (450) comes
// before blocking the other's (350).
const int Defend[5] = {0, 3, 30, 350, 100000};

// Lower marks a score cut off at beta, so the true one may be higher; Upper marks one that never
// rose above alpha, so the true one may be lower.
enum Flag : uint8_t { Exact, Lower, Upper };
struct Entry {
  uint64_t Key;
  int32_t Score;
  int16_t Move;
  int8_t Depth;
  uint8_t Bound;
};
constexpr int TableBits = 18;
Entry Table[1 << TableBits];

struct Candidate {
  int16_t At;
  int32_t Order;
};
// Equal orders fall back on the cell index, because std::sort is not stable and the same position
// must give the same move list.
bool Before(const Candidate& a, const Candidate& b) { return a.Order > b.Order || (a.Order == b.Order && a.At < b.At); }

int Width(int ply) { return ply <= 1 ? 14 : ply <= 3 ? 10 : 8; }

class Searcher {
 public:
  Position P;
  long Nodes = 0, Budget = 0;
  bool Stopped = false;
  std::chrono::steady_clock::time_point Deadline;
  uint32_t Stamp = 0;
  // A cell is already listed when its mark equals Stamp. Raising Stamp for each list empties the
  // set without clearing the array.
  uint32_t Marks[CellCount] = {};
  // Each ply's moves, off the stack: the page's stack is small.
  Candidate MoveLists[MaxPly + 1][MaxBoardSize * MaxBoardSize];

  // LineScore is kept from side 0's view, so it is negated for side 1: negamax needs the score of
  // the side to move. With three pairs against one, the pairs add 260 - 40 = 220.
  int Evaluate() const {
    const int s = P.ToMove, o = 1 - s;
    const int line = s == 0 ? P.LineScore : -P.LineScore;
    return line + PairValue[std::min(P.Pairs[s], 5)] - PairValue[std::min(P.Pairs[o], 5)];
  }

  int Order(int at, int s) const {
    const int o = 1 - s;
    int score = 0;
    for (int i = 0; i < P.CellWindowCount[at]; ++i) {
      const uint8_t* w = P.WindowStones[P.CellWindows[at][i]];
      if (w[o] == 0) score += Attack[w[s]];
      if (w[s] == 0) score += Defend[w[o]];
    }
    if (P.PairCaptures) {
      // From three pairs on, a capture brings the fourth or the winning fifth, so it counts 5000
      // instead of 800. The next line values denying the other side its captures in the same way.
      score += P.CaptureCount[s][at] * (P.Pairs[s] >= 3 ? 5000 : 800);
      score += P.CaptureCount[o][at] * (P.Pairs[o] >= 3 ? 4000 : 600);
    }
    return score;
  }

  // The legal points where Side wins at once; up to `room` of them.
  int WinningPoints(int s, int16_t* out, int room) {
    int n = 0;
    // Overlapping windows and captures can name the same cell, so a point is entered once, and
    // only if the rules do not refuse it to this side.
    auto add = [&](int at) {
      for (int i = 0; i < n; ++i)
        if (out[i] == at) return;
      if (n < room && !P.Refused(at, s)) out[n++] = static_cast<int16_t>(at);
    };
    for (int i = 0; i < P.Fours[s].Count && n < room; ++i) {
      const int16_t* cells = P.WindowCells[P.Fours[s].Items[i]];
      for (int k = 0; k < 5; ++k)
        if (P.Cells[cells[k]] == Vacant && P.MakesFive(cells[k], s)) add(cells[k]);
    }
    if (P.PairCaptures && P.Pairs[s] >= 1)
      for (int i = 0; i < P.CapturePoints[s].Count && n < room; ++i) {
        const int at = P.CapturePoints[s].Items[i];
        // One stone may take several pairs: three pairs and a double capture win just as four and
        // a single one do.
        if (P.Cells[at] == Vacant && P.Pairs[s] + P.CaptureCount[s][at] >= 5) add(at);
      }
    return n;
  }

  bool OutOfBudget() {
    ++Nodes;
    // The clock is read once in 1024 nodes to keep its cost down. Stopped then stays set until
    // SearchRoot clears it, which unwinds the whole recursion.
    if (Nodes >= Budget || ((Nodes & 1023) == 0 && std::chrono::steady_clock::now() > Deadline)) Stopped = true;
    return Stopped;
  }

  // The moves of a node, best first: the answers to a threat, or past
  // the depth the fours and captures, or the best-ordered points.
  int Moves(Candidate* moves, int width, bool quiet, int16_t ttMove, bool& forced) {
    const int s = P.ToMove, o = 1 - s;
    int n = 0;
    ++Stamp;
    auto add = [&](int at) {
      if (Marks[at] == Stamp || P.Cells[at] != Vacant) return;
      Marks[at] = Stamp;
      // The table's move gets 2^29 on top, so it sorts first. It was best in an earlier search of
      // this position and is likely to cut early.
      moves[n++] = {static_cast<int16_t>(at), Order(at, s) + (at == ttMove ? 1 << 29 : 0)};
    };
    int16_t threats[16];
    // Callers have already ruled out a win for the side to move, so the opponent's winning points
    // must be answered now: by occupying one or by a capture.
    const int t = WinningPoints(o, threats, 16);
    forced = t > 0;
    if (forced) {
      for (int i = 0; i < t; ++i) add(threats[i]);
    } else if (quiet) {
      for (int i = 0; i < P.Threes[s].Count; ++i) {
        const int16_t* cells = P.WindowCells[P.Threes[s].Items[i]];
        for (int k = 0; k < 5; ++k) add(cells[k]);
      }
    } else {
      for (int r = 1; r <= P.Size; ++r)
        for (int at = Index(r, 1), end = Index(r, P.Size); at <= end; ++at)
          if (P.Near[at] > 0) add(at);
    }
    // A capture can break a line or win by pairs in any node.
    if (P.PairCaptures)
      for (int i = 0; i < P.CapturePoints[s].Count; ++i) add(P.CapturePoints[s].Items[i]);
    std::sort(moves, moves + n, Before);
    // Answers to a threat are never cut to the width, since dropping one could make a defensible
    // position look lost. Refused points are still in the list, and callers must skip them.
    if (!forced) n = std::min(n, width);
    return n;
  }

  // Returns the score for the side to move, within or beyond alpha and beta. After a stop the 0
  // returned means nothing and callers must discard it.
  int Negamax(int depth, int alpha, int beta, int ply, int qply) {
    if (OutOfBudget()) return 0;
    const int s = P.ToMove;
    {
      int16_t win[1];
      if (WinningPoints(s, win, 1) > 0) return Win - ply;
    }
    if (ply >= MaxPly) return Evaluate();

    // The low 18 bits of the hash pick the slot and the full key confirms the position. Deeper
    // calls may overwrite the slot, so the move is copied out first.
    Entry& entry = Table[P.Hash & ((1u << TableBits) - 1)];
    int16_t ttMove = -1;
    if (entry.Key == P.Hash && depth > 0) {
      ttMove = entry.Move;
      if (entry.Depth >= depth) {
        int v = entry.Score;
        // Stored wins count from the node, not the root. A win at ply 7 seen from ply 3 is stored
        // as 999996 and read at ply 5 as 999991.
        if (v > WinBound) v -= ply;
        if (v < -WinBound) v += ply;
        if (entry.Bound == Exact || (entry.Bound == Lower && v >= beta) || (entry.Bound == Upper && v <= alpha))
          return v;
      }
    }

    const bool quiet = depth <= 0;
    Candidate* const moves = MoveLists[ply];
    bool forced = false;
    const int n = Moves(moves, quiet ? QuiescenceWidth : Width(ply), quiet, ttMove, forced);
    int best = -Infinity;
    const int alpha0 = alpha;
    if (quiet && !forced) {
      // Without a threat to answer, the side to move need not play a four or a capture, so the
      // standing evaluation is a floor for its score.
      best = Evaluate();
      if (best >= beta || qply >= QuiescencePlies) return best;
      alpha = std::max(alpha, best);
    } else if (quiet && qply >= QuiescencePlies) {
      return Evaluate();
    }
    const int next = quiet ? 0 : depth - 1;
    int bestMove = -1, tried = 0;
    for (int i = 0; i < n; ++i) {
      const int at = moves[i].At;
      if (P.Refused(at, s)) continue;
      Undo undo;
      P.Make(at, undo);
      int v;
      // Later moves get a window one point wide, enough to show that they are no better than the
      // first. One that lands between alpha and beta is searched again for its real score.
      // Counting tried instead of i gives the full window to the first legal move.
      if (tried == 0) {
        v = -Negamax(next, -beta, -alpha, ply + 1, qply + quiet);
      } else {
        v = -Negamax(next, -alpha - 1, -alpha, ply + 1, qply + quiet);
        if (v > alpha && v < beta) v = -Negamax(next, -beta, -alpha, ply + 1, qply + quiet);
      }
      P.Unmake(undo);
      ++tried;
      // Checked only after Unmake, so that a stopped search still leaves P as it was at every
      // level.
      if (Stopped) return 0;
      if (v > best) {
        best = v;
        bestMove = at;
      }
      if (v > alpha) alpha = v;
      if (alpha >= beta) break;
    }
    if (tried == 0) {
      // Threatened with no answer, or nothing left to play.
      if (forced) return -(Win - ply - 1);
      return quiet ? best : 0;
    }
    if (!quiet) {
      int stored = best;
      if (stored > WinBound) stored += ply;
      if (stored < -WinBound) stored -= ply;
      // Compared with alpha0 because alpha has risen during the loop; against the raised value,
      // exact scores would be filed as Upper.
      entry = {P.Hash, stored, static_cast<int16_t>(bestMove), static_cast<int8_t>(depth),
               static_cast<uint8_t>(best <= alpha0 ? Upper : best >= beta ? Lower : Exact)};
    }
    return best;
  }
};

Searcher Engine;

struct RootMove {
  int16_t At;
  int Score;
};

// The root's moves in the order of the last finished depth, and the
// equally best among them.
RootMove Roots[CellCount];
int RootCount = 0;
int16_t Ties[CellCount];
int TieCount = 0;

void SearchRoot(char ownColour, bool pairCaptures, bool forksLegal) {
  Searcher& e = Engine;
  Position& p = e.P;
  p.LoadGame(pairCaptures, forksLegal);
  p.SetToMove(ownColour == GreenStone ? 0 : 1);
  const int s = p.ToMove;
  e.Nodes = 0;
  e.Budget = ExpertLimits.Nodes;
  e.Stopped = false;
  e.Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ExpertLimits.Millis);
  // Emptied for each move, so no score found under other capture or fork rules is read back.
  for (Entry& entry : Table) entry = {};
  ExpertLast = {};
  RootCount = TieCount = 0;

  // An empty board has no threats or lines to read, so the search is skipped. On 12 x 12 the
  // middle is 6, on 19 x 19 it is 10.
  if (p.Stones == 0) {
    // The centre and its eight neighbours are alike.
    const int mid = (p.Size + 1) / 2;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        const int at = Index(mid + dr, mid + dc);
        if (p.Refused(at, s)) continue;
        Roots[RootCount++] = {static_cast<int16_t>(at), 0};
        Ties[TieCount++] = static_cast<int16_t>(at);
      }
    return;
  }
  int16_t wins[16];
  const int w = e.WinningPoints(s, wins, 16);
  if (w > 0) {
    ExpertLast.HadWin = true;
    for (int i = 0; i < w; ++i) {
      Roots[RootCount++] = {wins[i], Win - 1};
      Ties[TieCount++] = wins[i];
    }
    ExpertLast.Score = Win - 1;
    return;
  }
  Candidate* const moves = e.MoveLists[0];
  bool forced = false;
  const int n = e.Moves(moves, RootWidth, false, -1, forced);
  // Refused points are dropped here once, so the depth loop can make each root move unchecked.
  for (int i = 0; i < n; ++i)
    if (!p.Refused(moves[i].At, s)) Roots[RootCount++] = {moves[i].At, 0};
  if (RootCount == 0) return;
  // Before any depth is finished: the best-ordered move.
  Ties[TieCount++] = Roots[0].At;

  for (int depth = 1; depth <= MaxDepth; ++depth) {
    int best = -Infinity, ties = 0;
    int16_t found[CellCount];
    for (int i = 0; i < RootCount; ++i) {
      Undo undo;
      p.Make(Roots[i].At, undo);
      int v;
      if (i == 0) {
        v = -e.Negamax(depth - 1, -Infinity, Infinity, 1, 0);
      } else {
        // Only whether it is as good as the best: a tie joins the draw.
        v = -e.Negamax(depth - 1, -best, -(best - 1), 1, 0);
        if (v >= best && !e.Stopped) v = -e.Negamax(depth - 1, -Infinity, -(best - 1), 1, 0);
      }
      p.Unmake(undo);
      if (e.Stopped) break;
      Roots[i].Score = v;
      if (v > best) {
        best = v;
        ties = 0;
      }
      if (v == best) found[ties++] = Roots[i].At;
    }
    // An unfinished depth is thrown away: the order of Roots and the Ties stay those of the last
    // finished one, though some Scores may already be newer.
    if (e.Stopped) break;
    // Puts the best move first for the next depth, where its score narrows the window for the
    // others. Stability keeps equal scores in their earlier order.
    std::stable_sort(Roots, Roots + RootCount, [](const RootMove& a, const RootMove& b) { return a.Score > b.Score; });
    std::copy(found, found + ties, Ties);
    TieCount = ties;
    ExpertLast.Depth = depth;
    ExpertLast.Score = best;
    if (best > WinBound || best < -WinBound) break;
  }
  ExpertLast.Nodes = e.Nodes;
}

}  // namespace
}  // namespace expert

// Leaves Row and Col at 0 when the search found no playable point; callers test for that.
void ExpertChoice(char OwnColour, bool PairCaptures, bool ForksLegal, int16_t& Row, int16_t& Col) {
  using namespace expert;
  SearchRoot(OwnColour, PairCaptures, ForksLegal);
  Row = Col = 0;
  if (TieCount == 0) return;
  int k;
  // Zero is drawn again, so with three ties k is 1, 2 or 3 with equal chance.
  do k = Random(TieCount + 1);
  while (k == 0);
  Row = static_cast<int16_t>(RowOf(Ties[k - 1]));
  Col = static_cast<int16_t>(ColOf(Ties[k - 1]));
}

bool ExpertSelectPoint(bool& GameWon, bool& MoveIllegal, bool& GameTied, char OpponentColour, char OwnColour,
                       int16_t& Row, int16_t& Col, bool PairCaptures, bool ForksLegal) {
  using namespace expert;
  int16_t row, col;
  ExpertChoice(OwnColour, PairCaptures, ForksLegal, row, col);
  // The choice first, then the root's other moves best first, then every
  // vacant point: the move check has the last word.
  auto tryPoint = [&](int r, int c) {
    Cell& cell = Board(r, c);
    if (cell.Kind != EmptyPoint) return false;
    cell.Kind = OwnColour;
    CheckMove(GameWon, MoveIllegal, GameTied, static_cast<int16_t>(r), static_cast<int16_t>(c), OwnColour,
              OpponentColour, ForksLegal);
    if (MoveIllegal) {
      ++ExpertLast.Refused;
      return false;
    }
    Row = static_cast<int16_t>(r);
    Col = static_cast<int16_t>(c);
    return true;
  };
  if (row != 0 && tryPoint(row, col)) return true;
  for (int i = 0; i < RootCount; ++i)
    if (Roots[i].At != Index(row, col) && tryPoint(RowOf(Roots[i].At), ColOf(Roots[i].At))) return true;
  // The count is put back after the sweep below, so that Refused reports only how often the check
  // rejected the search's own moves.
  const int searched = ExpertLast.Refused;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      if (tryPoint(r, c)) {
        ExpertLast.Refused = searched;
        return true;
      }
  ExpertLast.Refused = searched;
  // Set here because on a full board no move check has run to set it.
  MoveIllegal = true;
  return false;
}
