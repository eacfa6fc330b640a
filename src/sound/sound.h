// Beeps and tunes on the tone generator; every sound blocks until it ends.
#pragma once

void ShortBeep();
void WinBeeps();
void StartTune();
void ReadyTune();
void WinTune();
// One note of a tune: stop comes back true when the right button is held.
void PlayNote(int hz, int ms, bool& stop);
