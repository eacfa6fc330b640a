/*
 * Plays fixed beeps and tunes by switching the host's tone on and waiting out each note. Tunes go
 * through PlayTune and PlayNote and can be cut short with the right mouse button; the beeps call
 * Tone directly and cannot.
 */
#include "sound/sound.h"

#include "host/host.h"
#include "ui/mouse.h"

namespace {

// Index 0 unused so that the tunes can name notes 1 to 9.
const int NoteTable[10] = {0, 523, 587, 659, 698, 784, 880, 987, 1046, 1175};

// Index selects from NoteTable and must stay within its range: {4, 150} plays 698 Hz with a delay
// of 150.
struct Note {
  int Index;
  int Ms;
};

const Note ReadyNotes[] = {{4, 150}, {5, 150}, {6, 150}, {8, 400}, {6, 150}, {8, 400}};

const Note StartNotes[] = {
    {4, 200}, {4, 200}, {6, 200}, {5, 200}, {2, 200}, {8, 200}, {4, 200}, {4, 300}, {4, 400},
    {6, 200}, {8, 200}, {8, 300}, {9, 200}, {8, 200}, {6, 200}, {8, 200}, {8, 200}, {5, 300},
    {5, 400}, {6, 200}, {8, 300}, {9, 200}, {8, 200}, {6, 200}, {4, 200}, {5, 200}, {4, 200},
    {2, 200}, {4, 200}, {4, 200}, {5, 200}, {4, 200}, {2, 200}, {8, 200}, {4, 200}, {4, 200},
    {6, 200}, {5, 200}, {4, 300}, {2, 200}, {8, 200}, {4, 200}, {4, 300}, {4, 400}};

const Note WinNotes[] = {
    {1, 350}, {2, 150}, {4, 150}, {3, 150}, {2, 150}, {5, 250}, {5, 200}, {5, 150}, {6, 150}, {3, 150},
    {4, 150}, {2, 200}, {2, 200}, {2, 150}, {4, 150}, {3, 150}, {2, 150}, {1, 150}, {8, 150}, {7, 150},
    {6, 150}, {5, 150}, {4, 150}, {3, 150}, {2, 150}, {1, 250}, {2, 150}, {4, 150}, {3, 150}, {2, 150},
    {5, 200}, {5, 200}, {5, 150}, {6, 150}, {3, 150}, {4, 150}, {2, 200}, {2, 200}, {2, 150}, {4, 150},
    {3, 150}, {2, 150}, {1, 150}, {5, 150}, {2, 150}, {3, 150}, {1, 200}, {8, 200}};

// Once stopped, the remaining notes are skipped without sound or delay.
template <int N>
void PlayTune(const Note (&notes)[N]) {
  // PlayNote overwrites stop on each call, so the loop tests it first; otherwise releasing the
  // button would resume the tune.
  bool stop = false;
  for (const Note& n : notes)
    if (!stop) PlayNote(NoteTable[n.Index], n.Ms, stop);
  host::ToneOff();
}

// Leaves the tone sounding on return, so notes follow without a gap and the caller must end with
// ToneOff.
void Tone(int hz, int ms) {
  host::ToneOn(hz);
  host::Delay(static_cast<uint32_t>(ms));
}

bool RightHeld() {
  bool left = false, right = false, middle = false;  // not the waits' globals
  MouseButtons(left, right, middle);
  return right;
}

}  // namespace

void ShortBeep() {
  Tone(650, 100);
  Tone(500, 100);
  host::ToneOff();
}

void WinBeeps() {
  Tone(600, 200);
  Tone(400, 200);
  Tone(600, 200);
  Tone(500, 200);
  host::ToneOff();
}

void StartTune() { PlayTune(StartNotes); }
void ReadyTune() { PlayTune(ReadyNotes); }
void WinTune() { PlayTune(WinNotes); }

// The button is sampled only before and after the note, so a press during it takes effect when the
// note ends, and only if still held.
void PlayNote(int hz, int ms, bool& stop) {
  ShowMouse();
  stop = RightHeld();
  if (!stop) {
    Tone(hz, ms);
    stop = RightHeld();
  }
  if (stop) HideMouse();
}
