// The messages that stop the game until the player answers them: a win, a
// tie, an illegal fork.
#pragma once

// When the message sounds: the tie's beep comes before the box is cleared,
// the fork's once it is clear; a win plays its tune (or beeps) once the
// message is up. Beeps only while BeepsOn.
enum class MessageSound { BeepFirst, BeepOnClear, Win };

// Clears the message box, shows the two lines, sounds, and waits for a new
// press (a press during a win's tune answers it). With `cursor` the pointer
// shows with the message (through a win's tune); else it stays hidden.
void Announce(const char* first, const char* second, MessageSound sound, bool musicOn, bool cursor);

// The panel as it was under the message: the box cleared, the command
// buttons, and the pairs lost while the game shows them.
void PutPanelBack();
