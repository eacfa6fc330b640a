// The title screen with its animated example game and the question
// whether to show the instructions.
#pragma once

// Draws the title screen and gives the answer to "Do you want
// instructions?" (true for Yes). Colour 0 shows blue from here until the
// first board drawing.
void OpeningScreen(bool& answer);
