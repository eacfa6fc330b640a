#include "host/common/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace host {

namespace {

std::string Reason(int err) { return std::strerror(err); }

// A file being written under a temporary name beside the one it replaces.
struct Replacement {
  std::string Target;  // the path, or the file its link leads to
  std::string Temp;
  int Fd = -1;
};

bool Begin(const std::string& path, Replacement& r, std::string& error) {
  r.Target = path;
  struct stat old;
  const bool existed = lstat(path.c_str(), &old) == 0;
  if (!existed && errno != ENOENT) {
    error = path + ": " + Reason(errno);
    return false;
  }
  if (existed) {
    if (S_ISLNK(old.st_mode)) {
      // A link that leads nowhere is refused: a file made wherever it points
      // is not what was asked for.
      char* real = realpath(path.c_str(), nullptr);
      if (!real) {
        error = path + ": " + (errno == ENOENT ? "a symbolic link to nothing" : Reason(errno));
        return false;
      }
      r.Target = real;
      std::free(real);
      if (stat(r.Target.c_str(), &old) != 0) {
        error = path + ": " + Reason(errno);
        return false;
      }
    }
    if (!S_ISREG(old.st_mode)) {
      error = path + ": not a regular file";
      return false;
    }
    // A read-only file stays read-only, even where its directory would let
    // us rename over it.
    if (access(r.Target.c_str(), W_OK) != 0) {
      error = path + ": " + Reason(errno);
      return false;
    }
  }
  const size_t slash = r.Target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : r.Target.substr(0, slash);
  const std::string base = slash == std::string::npos ? r.Target : r.Target.substr(slash + 1);
  // pid and a serial make the name unique; EEXIST is only a stale temporary
  // of a process that died with the same pid.
  static std::atomic<unsigned> serial{0};
  for (int tries = 0;; ++tries) {
    r.Temp = dir + "/." + base + "." + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".tmp";
    // 0666 as fopen would, so the umask decides for a new file.
    r.Fd = open(r.Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (r.Fd >= 0) break;
    if (errno != EEXIST || tries == 100) {
      error = path + ": cannot write in " + dir + ": " + Reason(errno);
      return false;
    }
  }
  if (existed) {
    // Only root may give a file away; otherwise the new one is ours.
    if (fchown(r.Fd, old.st_uid, old.st_gid) != 0) {
    }
    fchmod(r.Fd, old.st_mode & 07777);
  }
  return true;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::function<bool(std::FILE*, std::string& why)>& write,
                 std::string& error) {
  Replacement r;
  if (!Begin(path, r, error)) return false;
  std::FILE* f = fdopen(r.Fd, "wb");
  if (!f) {
    error = path + ": " + Reason(errno);
    close(r.Fd);
    unlink(r.Temp.c_str());
    return false;
  }
  std::string why;
  bool ok = write(f, why);
  // A full disk often shows only at the flush, or at the close of a file on
  // a network.
  if (std::ferror(f) || std::fflush(f) != 0) {
    const std::string stream = Reason(errno);
    why = ok || why.empty() ? stream : why + " (" + stream + ")";
    ok = false;
  }
  // Some file systems cannot sync at all; that is no failed write.
  if (ok && fsync(fileno(f)) != 0 && errno != EINVAL && errno != ENOTSUP) {
    why = Reason(errno);
    ok = false;
  }
  if (std::fclose(f) != 0 && ok) {
    why = Reason(errno);
    ok = false;
  }
  if (ok && std::rename(r.Temp.c_str(), r.Target.c_str()) != 0) {
    why = "cannot replace it: " + Reason(errno);
    ok = false;
  }
  if (!ok) {
    unlink(r.Temp.c_str());
    error = path + ": " + (why.empty() ? "not written" : why);
  }
  return ok;
}

bool CanReplace(const std::string& path, std::string& error) {
  Replacement r;
  if (!Begin(path, r, error)) return false;
  close(r.Fd);
  unlink(r.Temp.c_str());
  return true;
}

}  // namespace host
