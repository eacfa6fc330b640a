// The closing screen, on the text screen after Quit.
#pragma once

// The information screen after Quit; returns when a mouse button is down
// or a key is waiting (the key is left unread).
void ClosingScreen();
