// Start of graphics with the hardware checks; failures end the program.
#pragma once

#include <string>

void StartGraphics();
[[noreturn]] void AbortWithGraphError(const std::string& item);
