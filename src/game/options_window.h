// The Options window over whatever wait the player is at.
#pragma once

// Saves the screen and the drawing state, shows the Options window, puts
// both back, and keeps what the player changed.
void OpenOptionsWindow();
