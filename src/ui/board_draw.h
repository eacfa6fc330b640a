// The game screen's fixed parts: the board's lines, the logo panel, the
// button panel's background and the red divider.
#pragma once

void DrawBoard();
void DrawLogo();
void DrawPanel();
void DrawDivider();
