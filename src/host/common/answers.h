// What the wait in progress answers, as the game publishes it for the keys
// that move the pointer (key_pointer.h): the places a press there would
// choose. Rectangles (a command button, a Yes box, a half of a minus/plus
// box) and, while the board waits for a move, its grid of points. Setting
// them draws nothing and takes no time: a wait without keys runs as before.
#pragma once

#include <vector>

namespace host {

// Corners inclusive, in picture coordinates.
struct AnswerZone {
  int X1, Y1, X2, Y2;
};

struct Answers {
  std::vector<AnswerZone> Zones;
  // Point (row, col), each 1 .. GridSize, lies at (col * GridPitch, row *
  // GridPitch); GridSize 0: no grid.
  int GridPitch = 0, GridSize = 0;
};

// The wait's zones and grid replace the last wait's.
void SetAnswerZones(const AnswerZone* zones, int count);
void SetAnswerGrid(int pitch, int size);
// All of it, to put back what a wait published once a wait over it (the
// Options window) is done.
const Answers& CurrentAnswers();
void SetAnswers(const Answers& answers);

}  // namespace host
