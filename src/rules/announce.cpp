/*
 * Puts a two-line message in the message box, passes it to host::Say and holds the game until it
 * is answered; putting the panel back is a separate step for the caller.
 */
#include "rules/announce.h"

#include <string>

#include "host/host.h"
#include "position/board.h"
#include "sound/sound.h"
#include "ui/mouse.h"
#include "ui/widgets.h"

void Announce(const char* first, const char* second, MessageSound sound, bool musicOn, bool cursor) {
  if (sound == MessageSound::BeepFirst && BeepsOn) ShortBeep();
  ClearMessageBox(7);
  if (sound == MessageSound::BeepOnClear && BeepsOn) ShortBeep();
  if (cursor) ShowMouse();
  ShowMessage(first, second, 3);
  host::Say(std::string(first) + " " + second, true);
  if (sound == MessageSound::Win) {
    MarkShown();  // a press during the tune that follows answers it
    // Music takes the place of the beeps, so musicOn decides first, whatever BeepsOn says.
    if (musicOn) WinTune();
    else if (BeepsOn) WinBeeps();
  }
  int x, y;
  WaitForAnswer(x, y, nullptr, 0, false, cursor);
}

void PutPanelBack() {
  ClearMessageBox(7);
  DrawCommandPanel(7, 0);
  if (PairsLostShown) ShowPairsLost();
}
