// PNG files of the picture: 8-bit RGB, pixels as 0xRRGGBB, row by row,
// written as host::ReplaceFile writes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace png {

// Writes width x height pixels (through host::ReplaceFile); false with the reason
// when it cannot.
bool WriteRgb(const std::string& path, const uint32_t* rgb, int width, int height, std::string& error);

// Reads any PNG as opaque RGB (alpha dropped); false with the reason.
bool ReadRgb(const std::string& path, std::vector<uint32_t>& rgb, int& width, int& height, std::string& error);

}  // namespace png
