// The store: where the desktop keeps it, files written whole or not at all,
// and what a read says of a missing, unreadable or oversized text.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/common/file_store.h"
#include "host/script/script_store.h"
#include "host/store.h"

namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for one scope.
struct Env {
  std::string Name;
  std::string Old;
  bool Had;
  Env(const char* name, const char* value) : Name(name) {
    const char* old = std::getenv(name);
    Had = old != nullptr;
    if (old) Old = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~Env() {
    if (Had) setenv(Name.c_str(), Old.c_str(), 1);
    else unsetenv(Name.c_str());
  }
};

fs::path Fresh(const char* name) {
  const fs::path dir = fs::path(QUORVEL_TEST_TMP) / "store" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Store, TheDesktopFindsItsFolderAsXdgSays) {
  struct Case {
    const char* What;
    const char* Xdg;
    const char* Home;
    const char* Want;
  } cases[] = {
      {"the variable's folder", "/x/config", "/home/p", "/x/config/quorvel/settings.conf"},
      {"a relative variable is ignored", "x/config", "/home/p", "/home/p/.config/quorvel/settings.conf"},
      {"an empty variable is ignored", "", "/home/p", "/home/p/.config/quorvel/settings.conf"},
      {"no variable", nullptr, "/home/p", "/home/p/.config/quorvel/settings.conf"},
      {"no variable, no home", nullptr, nullptr, ""},
      {"no variable, a relative home", nullptr, "home/p", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Env xdg("XDG_CONFIG_HOME", c.Xdg), home("HOME", c.Home);
    EXPECT_EQ(host::XdgFile("XDG_CONFIG_HOME", ".config", "quorvel/settings.conf"), c.Want);
  }
}

TEST(Store, AFileIsWrittenWholeInPrivateFoldersAndReadBack) {
  const fs::path dir = Fresh("write");
  const std::string path = (dir / "a" / "b" / "settings.conf").string();
  std::string text, why;
  EXPECT_EQ(host::ReadStoredFile(path, text, why), host::StoreRead::Missing);
  ASSERT_TRUE(host::WriteStoredFile(path, "volume = 3\n", why)) << why;
  EXPECT_EQ((fs::status(dir / "a").permissions() & fs::perms::all), fs::perms::owner_all);
  ASSERT_EQ(host::ReadStoredFile(path, text, why), host::StoreRead::Read);
  EXPECT_EQ(text, "volume = 3\n");
  ASSERT_TRUE(host::WriteStoredFile(path, "volume = 4\n", why)) << why;
  EXPECT_EQ(Slurp(path), "volume = 4\n");
  // No temporary left beside it.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir / "a" / "b")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST(Store, WhatCannotBeReadOrWrittenIsSaidAndLeftAlone) {
  const fs::path dir = Fresh("faults");
  std::string text = "before", why;
  // A folder where the file should be.
  fs::create_directories(dir / "folder.conf");
  EXPECT_EQ(host::ReadStoredFile((dir / "folder.conf").string(), text, why), host::StoreRead::Failed);
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(host::WriteStoredFile((dir / "folder.conf").string(), "x", why));
  // Too large to be ours.
  std::ofstream(dir / "huge.conf") << std::string(host::MaxStoredText + 1, 'x');
  why.clear();
  EXPECT_EQ(host::ReadStoredFile((dir / "huge.conf").string(), text, why), host::StoreRead::Failed);
  EXPECT_NE(why.find("larger than"), std::string::npos) << why;
  EXPECT_EQ(text, "before");
  // A folder we may not write in (root may write anywhere: no test then).
  if (geteuid() != 0) {
    const fs::path ro = dir / "read-only";
    fs::create_directories(ro);
    std::ofstream(ro / "settings.conf") << "volume = 2\n";
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    why.clear();
    EXPECT_FALSE(host::WriteStoredFile((ro / "settings.conf").string(), "volume = 9\n", why));
    EXPECT_FALSE(why.empty());
    fs::permissions(ro, fs::perms::owner_all);
    EXPECT_EQ(Slurp(ro / "settings.conf"), "volume = 2\n");
  }
}

TEST(Store, TheScriptedHostKeepsItInMemoryOrInAFolder) {
  std::string text, why;
  script::SetStoreFolder("");
  script::ClearStore();
  EXPECT_EQ(host::ReadStored("settings", text, why), host::StoreRead::Missing);
  ASSERT_TRUE(host::WriteStored("settings", "volume = 5\n", why));
  ASSERT_EQ(host::ReadStored("settings", text, why), host::StoreRead::Read);
  EXPECT_EQ(text, "volume = 5\n");
  EXPECT_EQ(host::ReadStored("game", text, why), host::StoreRead::Missing);
  // Only the store's own names: never a path.
  EXPECT_FALSE(host::WriteStored("../settings", "x", why));
  EXPECT_EQ(host::ReadStored("/etc/passwd", text, why), host::StoreRead::Failed);
  script::ClearStore();
  EXPECT_EQ(host::ReadStored("settings", text, why), host::StoreRead::Missing);

  const fs::path dir = Fresh("script");
  script::SetStoreFolder(dir.string());
  ASSERT_TRUE(host::WriteStored("game", "moves\n", why)) << why;
  EXPECT_EQ(Slurp(dir / "game.txt"), "moves\n");
  script::SetStoreFolder("");
}

}  // namespace
