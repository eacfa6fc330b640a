/*
 * Works out where a stored file lies and reads or writes it whole. Reading keeps a missing file
 * apart from a failed one and hands over text only once all of it is in and within MaxStoredText.
 * Writing makes the parent folders first and leaves the replacing to ReplaceFile.
 */
#include "host/common/file_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/common/replace_file.h"

namespace host {

std::string XdgFile(const char* variable, const char* underHome, const std::string& file) {
  const char* v = std::getenv(variable);
  if (v && v[0] == '/') return std::string(v) + "/" + file;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/" + underHome + "/" + file;
  return {};
}

bool StoreNameKnown(const std::string& name) { return name == "settings" || name == "game"; }

StoreRead ReadStoredFile(const std::string& path, std::string& text, std::string& why) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (errno == ENOENT) return StoreRead::Missing;
    why = path + ": " + std::strerror(errno);
    return StoreRead::Failed;
  }
  std::string read;
  char buffer[4096];
  size_t n = 0;
  bool tooLarge = false;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    read.append(buffer, n);
    // Checked after each piece, so at most one buffer is held past the limit; exactly
    // MaxStoredText bytes still pass.
    if (read.size() > MaxStoredText) {
      tooLarge = true;
      break;
    }
  }
  const bool failed = std::ferror(f) != 0;
  // Closing the file may change errno, so the read's error is kept first.
  const int err = errno;
  std::fclose(f);
  if (tooLarge) {
    why = path + ": larger than " + std::to_string(MaxStoredText) + " bytes";
    return StoreRead::Failed;
  }
  if (failed) {
    why = path + ": " + std::strerror(err);
    return StoreRead::Failed;
  }
  text = read;
  return StoreRead::Read;
}

bool WriteStoredFile(const std::string& path, const std::string& text, std::string& why) {
  // Each missing folder on the way, readable by the user alone.
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    // For /a/b/file this is /a, then /a/b; searching from 1 skips the root.
    const std::string dir = path.substr(0, slash);
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
      why = dir + ": " + std::strerror(errno);
      return false;
    }
  }
  return ReplaceFile(
      path,
      [&](std::FILE* f, std::string&) { return std::fwrite(text.data(), 1, text.size(), f) == text.size(); },
      why);
}

}  // namespace host
