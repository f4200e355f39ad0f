// A run whose writes never reach the disk says so in its exit status, and the next run that can
// write saves normally. A store file that cannot be opened for writing at all is never swapped
// for a silent stand-in: the run says so at once and at the end, and exits 4 naming the file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "backends/sqlite/sqlite_preference_store.hpp"
#include "engine/store/data_directory.hpp"
#include "tests/platform/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string err;
};

// Runs the game on `dir` and gathers its stderr through a pipe (a file would fall under the
// limit too); `file_size_limit` stands for a full disk: every write past it fails with EFBIG,
// as on a disk with no room left, for root as for anyone.
Outcome run_game(const std::string& dir, std::optional<rlim_t> file_size_limit = {}, const std::string& script = {}) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    if (file_size_limit) {
      signal(SIGXFSZ, SIG_IGN);  // inherited: a write past the limit fails instead of killing
      const rlimit lim{*file_size_limit, *file_size_limit};
      setrlimit(RLIMIT_FSIZE, &lim);
    }
    if (script.empty())
      execl(SKYREND_BINARY, SKYREND_BINARY, "--headless", "--quiet", "--frames", "5", "--level", "3", "--data-dir",
            dir.c_str(), static_cast<char*>(nullptr));
    else
      execl(SKYREND_BINARY, SKYREND_BINARY, "--headless", "--quiet", "--data-dir", dir.c_str(), "--scenario",
            script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  Outcome out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.err.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) out.status = WEXITSTATUS(status);
  return out;
}

TEST(UnsavedProgress, ARunWhoseStoreIsLockedExitsWithStatusFourAndSaysWhy) {
  const sky::test::TempDir temp;  // unique: other checkouts may run this suite at the same time
  const std::string dir = temp.path().string();
  const auto file = sky::preference_file(dir);
  ASSERT_TRUE(sky::SqlitePreferenceStore::open(file));

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);  // another program writes
  const Outcome locked = run_game(dir);
  EXPECT_EQ(locked.status, 4);
  EXPECT_NE(locked.err.find("could not be saved"), std::string::npos) << locked.err;
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_EQ(run_game(dir).status, 0);
  EXPECT_EQ(sky::SqlitePreferenceStore::open(file)->get_int("level"), 3);
}

// One way a store file cannot be opened for writing. `prepare` gets the data folder (a store
// with "score" 777 already in it) and returns the folder to run on; permission cases need a
// user whose permissions are enforced (root's are not) and say so.
struct UnusableStore {
  const char* name;
  bool needs_permissions;
  std::function<fs::path(const fs::path& data)> prepare;
  std::optional<rlim_t> file_size_limit = {};
};

const UnusableStore kUnusableStores[] = {
    {"a read-only store file", true,
     [](const fs::path& data) {
       fs::permissions(sky::preference_file(data), fs::perms::owner_read | fs::perms::group_read);
       return data;
     }},
    {"a read-only data folder", true,
     [](const fs::path& data) {
       fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
       return data;
     }},
    {"an unwritable folder to make the data folder in", true,
     [](const fs::path& data) {
       fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
       return data / "inner";
     }},
    {"a data folder path that is a file", false,
     [](const fs::path& data) {
       std::ofstream(data / "plain") << "not a folder";
       return data / "plain";
     }},
    {"a full disk (the shared-memory file cannot grow)", false, [](const fs::path& data) { return data; }, rlim_t{0}},
};

TEST(UnsavedProgress, AStoreThatCannotBeOpenedForWritingEndsTheRunWithStatusFourNamingTheFile) {
  for (const UnusableStore& c : kUnusableStores) {
    SCOPED_TRACE(c.name);
    if (c.needs_permissions && geteuid() == 0) {
      std::cout << "[ skipped  ] " << c.name << ": root ignores file permissions\n";
      continue;
    }
    const sky::test::TempDir temp;
    const fs::path data = temp.path() / "data";
    {
      auto store = sky::SqlitePreferenceStore::open(sky::preference_file(data));
      ASSERT_TRUE(store);
      store->set_int("score", 777);
    }
    const fs::path dir = c.prepare(data);
    // Where the file is there to read, the run plays with the progress it holds.
    const std::string script = (temp.path() / "sees.scn").string();
    std::ofstream(script) << "frames 2\nexpect store score == 777\n";
    const Outcome out = run_game(dir.string(), c.file_size_limit, dir == data ? script : std::string());
    fs::permissions(data, fs::perms::owner_all);
    fs::permissions(sky::preference_file(data), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(out.status, 4) << out.err;
    EXPECT_NE(out.err.find("progress will not be kept"), std::string::npos) << out.err;
    EXPECT_NE(out.err.find(sky::preference_file(dir).string()), std::string::npos) << "names the file: " << out.err;
    if (dir != data) continue;
    auto after = sky::SqlitePreferenceStore::open(sky::preference_file(data));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->get_int("score"), 777) << "the store is left as it was";
  }
}

TEST(UnsavedProgress, AStoreHeldInExclusiveModeByAnotherProgramEndsTheRunWithStatusFour) {
  const sky::test::TempDir temp;
  const auto file = sky::preference_file(temp.path());
  ASSERT_TRUE(sky::SqlitePreferenceStore::open(file));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // Exclusive locking mode keeps the lock of the first write until the connection closes.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE; DELETE FROM prefs WHERE key = 'x'; COMMIT",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const Outcome out = run_game(temp.path().string());
  sqlite3_close(other);
  EXPECT_EQ(out.status, 4);
  EXPECT_NE(out.err.find("progress will not be kept"), std::string::npos) << out.err;
  EXPECT_NE(out.err.find("locked"), std::string::npos) << "says why: " << out.err;
  EXPECT_NE(out.err.find(file.string()), std::string::npos) << out.err;
}

}  // namespace
