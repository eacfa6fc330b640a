/*
 * Holds the one published set of answers; the setters replace parts or all of it, and
 * CurrentAnswers lends a reference that follows later changes.
 */
#include "host/common/answers.h"

namespace host {

namespace {
Answers Published;
}

void SetAnswerZones(const AnswerZone* zones, int count) {
  Published.Zones.assign(zones, zones + (count > 0 ? count : 0));
}

void SetAnswerGrid(int pitch, int size) {
  Published.GridPitch = pitch > 0 && size > 0 ? pitch : 0;
  Published.GridSize = pitch > 0 && size > 0 ? size : 0;
}

const Answers& CurrentAnswers() { return Published; }
void SetAnswers(const Answers& answers) { Published = answers; }

}  // namespace host
