#include "rules/captures.h"

#include "position/board.h"
#include "rules/announce.h"
#include "rules/directions.h"
#include "sound/sound.h"
#include "ui/mouse.h"
#include "ui/speech.h"
#include "ui/stones.h"
#include "ui/widgets.h"

namespace {

// The victim colour of the capture in progress, for RemoveCapturedStone.
char CaptureVictim = YellowStone;

const Direction CaptureOrder[8] = {NW, N, NE, E, SE, S, SW, W};

bool Inside(int row, int col) { return row >= 1 && row <= BoardSize && col >= 1 && col <= BoardSize; }

}  // namespace

void CapturePairs(char Captor, char Victim, int16_t Row, int16_t Col, int16_t& PairsTaken, bool /*VsComputer*/) {
  CaptureVictim = Victim;
  PairsTaken = 0;
  for (Direction dir : CaptureOrder) {
    const Step& d = Steps[dir];
    // No bracketing stone beyond the edge.
    if (!Inside(Row + 3 * d.Row, Col + 3 * d.Col)) continue;
    Cell& near = Board(Row + d.Row, Col + d.Col);
    Cell& far = Board(Row + 2 * d.Row, Col + 2 * d.Col);
    if (Board(Row + 3 * d.Row, Col + 3 * d.Col).Kind != Captor || far.Kind != Victim || near.Kind != Victim) continue;
    near.Kind = EmptyPoint;
    far.Kind = EmptyPoint;
    SayPairTaken(Captor, Row + d.Row, Col + d.Col, Row + 2 * d.Row, Col + 2 * d.Col);
    RemoveCapturedStone(static_cast<int16_t>(Row + 2 * d.Row), static_cast<int16_t>(Col + 2 * d.Col));
    RemoveCapturedStone(static_cast<int16_t>(Row + d.Row), static_cast<int16_t>(Col + d.Col));
    ++PairsTaken;
  }
}

std::vector<std::pair<int, int>> PairsTakenAt(char Captor, char Victim, int Row, int Col) {
  std::vector<std::pair<int, int>> taken;
  for (Direction dir : CaptureOrder) {
    const Step& d = Steps[dir];
    if (!Inside(Row + 3 * d.Row, Col + 3 * d.Col)) continue;
    if (Board(Row + 3 * d.Row, Col + 3 * d.Col).Kind != Captor || Board(Row + 2 * d.Row, Col + 2 * d.Col).Kind != Victim ||
        Board(Row + d.Row, Col + d.Col).Kind != Victim)
      continue;
    taken.push_back({Row + d.Row, Col + d.Col});
    taken.push_back({Row + 2 * d.Row, Col + 2 * d.Col});
  }
  return taken;
}

void RemoveCapturedStone(int16_t Row, int16_t Col) {
  PlaceStone(Row, Col, CaptureVictim == GreenStone ? 2 : 14);
  if (BeepsOn) ShortBeep();
  ErasePoint(Row, Col);
}

void CheckPairsWin(bool& GameWon, bool MusicOn) {
  if (YellowPairsLost < 5 && GreenPairsLost < 5) return;
  // The pointer stays hidden, as the move input left it.
  Announce(YellowPairsLost >= 5 ? "Green" : "Yellow", "Wins", MessageSound::Win, MusicOn, false);
  // The pairs lost before the buttons: the buttons' outlines and captions
  // take the thin lines it leaves set, not the message box's thick ones.
  ClearMessageBox(7);
  ShowPairsLost();
  DrawCommandPanel(7, 0);
  GameWon = true;
  WaitForLeftRelease();
}
