// The window of the instruction pages, which the Setup dialog uses too.
#pragma once

// The grey window over PageWindow with its red 3-pixel frame. Leaves
// colour 4, fill 7 and thickness 3 set.
void DrawPageWindow();
