// The modal Yes/No box; the screen under it is put back when it closes.
#pragma once

#include <string>

void ConfirmDialog(int x, int y, int fillColour, bool& answer, const std::string& question);
