/*
 * Converts between 0xRRGGBB words and the packed three-byte pixels libpng takes, a whole picture
 * at a time. Both directions go through a temporary byte buffer and a png_image record, and fail
 * with false and a reason in error. Writing encodes inside the callback handed to
 * host::ReplaceFile.
 */
#include "host/png/png_file.h"

#include <png.h>

#include <cstring>

#include "host/common/replace_file.h"

namespace png {

// The simplified libpng interface reports errors in the image record, so
// no setjmp crosses our frames.

bool WriteRgb(const std::string& path, const uint32_t* rgb, int width, int height, std::string& error) {
  // Ahead of the casts to unsigned types, where a negative size would become a huge one.
  if (width <= 0 || height <= 0) {
    error = "empty picture";
    return false;
  }
  std::vector<png_byte> bytes(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    // Each cast keeps the low 8 bits: 0x123456 gives 0x12, 0x34, 0x56, and bits 24 to 31 are
    // dropped.
    bytes[i * 3 + 0] = static_cast<png_byte>(rgb[i] >> 16);
    bytes[i * 3 + 1] = static_cast<png_byte>(rgb[i] >> 8);
    bytes[i * 3 + 2] = static_cast<png_byte>(rgb[i]);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // Not png_image_write_to_file: it removes its target when a write fails.
  return host::ReplaceFile(
      path,
      [&](std::FILE* f, std::string& why) {
        // Row stride 0 means rows packed without padding, as bytes is filled.
        if (png_image_write_to_stdio(&image, f, 0, bytes.data(), 0, nullptr)) return true;
        why = image.message;
        png_image_free(&image);
        return false;
      },
      error);
}

bool ReadRgb(const std::string& path, std::vector<uint32_t>& rgb, int& width, int& height, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  // Set before PNG_IMAGE_SIZE, which counts channels from it; until here it holds the file's own
  // format.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  // Black background for any transparency.
  png_color background = {0, 0, 0};
  if (!png_image_finish_read(&image, &background, bytes.data(), 0, nullptr)) {
    error = path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  // The caller's outputs change only from here on, so a failed read leaves them as they were.
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  rgb.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < rgb.size(); ++i)
    rgb[i] = static_cast<uint32_t>(bytes[i * 3]) << 16 | static_cast<uint32_t>(bytes[i * 3 + 1]) << 8 | bytes[i * 3 + 2];
  return true;
}

}  // namespace png
