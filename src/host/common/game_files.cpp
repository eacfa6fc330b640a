/*
 * Keeps a folder of records by their names alone. Parse decides which names count, GameFiles sorts
 * those, and WriteGameFile takes a free name, writes, then lists the folder again to remove the
 * oldest. ReadRecordFile stands apart: it takes a path with any name.
 */
#include "host/common/game_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/common/file_store.h"

namespace host {

namespace {

// "2026-12-25T01-02-03", digits where the template has 9.
constexpr const char* Stamp = "9999-99-99T99-99-99";
constexpr size_t StampLength = 19;

// The time in the name and the number after it (1 for none); false for
// a file that is no record of ours.
bool Parse(const std::string& name, std::string& stamp, long& number) {
  // A short name must leave first: size() - 4 could wrap below zero, and compare would then throw.
  if (name.size() < StampLength + 4 || name.compare(name.size() - 4, 4, ".txt") != 0) return false;
  for (size_t k = 0; k < StampLength; ++k)
    if (Stamp[k] == '9' ? (name[k] < '0' || name[k] > '9') : name[k] != Stamp[k]) return false;
  stamp = name.substr(0, StampLength);
  const std::string rest = name.substr(StampLength, name.size() - 4 - StampLength);
  number = 1;
  if (rest.empty()) return true;
  // An underscore and one to five digits, so the number stays within 99999, the last one
  // WriteGameFile tries.
  if (rest.size() < 2 || rest.size() > 6 || rest[0] != '_') return false;
  number = 0;
  for (size_t k = 1; k < rest.size(); ++k) {
    if (rest[k] < '0' || rest[k] > '9') return false;
    number = number * 10 + (rest[k] - '0');
  }
  return number >= 2;
}

bool Exists(const std::string& path) {
  // lstat does not follow links, so even a link that leads nowhere counts as a taken name.
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::vector<std::string> GameFiles(const std::string& folder) {
  struct Entry {
    std::string Stamp;
    long Number;
    std::string Name;
  };
  std::vector<Entry> found;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return {};
  while (const dirent* d = readdir(dir)) {
    Entry e;
    e.Name = d->d_name;
    if (Parse(e.Name, e.Stamp, e.Number)) found.push_back(e);
  }
  closedir(dir);
  // Stamps have fixed-width fields, largest unit first, so text order is time order. The numbers
  // are compared as numbers: _10 comes after _9.
  std::sort(found.begin(), found.end(),
            [](const Entry& a, const Entry& b) { return a.Stamp != b.Stamp ? a.Stamp < b.Stamp : a.Number < b.Number; });
  std::vector<std::string> names;
  for (const Entry& e : found) names.push_back(e.Name);
  return names;
}

bool WriteGameFile(const std::string& folder, const std::string& text, const std::tm& when, int keep,
                   std::string& why) {
  char stamp[80];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d-%02d-%02d", when.tm_year + 1900, when.tm_mon + 1,
                when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  std::string path = folder + "/" + stamp + ".txt";
  for (int n = 2; Exists(path); ++n) {
    if (n > 99999) {
      why = folder + ": every name for " + stamp + " is taken";
      return false;
    }
    path = folder + "/" + stamp + "_" + std::to_string(n) + ".txt";
  }
  if (!WriteStoredFile(path, text, why)) return false;
  std::vector<std::string> files = GameFiles(folder);
  // With 12 files and keep 10, k takes 0 and 1, the two oldest. Adding keep to k avoids an
  // unsigned subtraction that would wrap when there are fewer files than keep.
  for (size_t k = 0; k + static_cast<size_t>(keep) < files.size(); ++k) std::remove((folder + "/" + files[k]).c_str());
  return true;
}

bool ReadRecordFile(const std::string& path, size_t limit, std::string& text, std::string& why) {
  struct stat st;
  // Opening a folder for reading can succeed and fail only at the first read, so it gets its own
  // message here.
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    why = path + ": a folder, not a game record";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    why = path + ": " + std::strerror(errno);
    return false;
  }
  std::string read;
  char buffer[4096];
  size_t n = 0;
  // One byte past the limit tells a larger file.
  while (read.size() <= limit && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) read.append(buffer, n);
  const bool failed = std::ferror(f) != 0;
  const int err = errno;
  std::fclose(f);
  if (failed) {
    why = path + ": " + std::strerror(err);
    return false;
  }
  // The last piece may run well past the limit; the cut leaves one byte over as the sign.
  text = read.substr(0, std::min(read.size(), limit + 1));
  return true;
}

}  // namespace host
