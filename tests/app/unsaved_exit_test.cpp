// A run whose writes never reach the disk says so in its exit status, and the next run that can
// write saves normally.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "backends/sqlite/sqlite_preference_store.hpp"
#include "engine/store/data_directory.hpp"
#include "tests/platform/temp_dir.hpp"

namespace {

int run_game(const std::string& dir) {
  const std::string cmd = std::string(SKYREND_BINARY) + " --headless --quiet --frames 5 --level 3 --data-dir " + dir +
                          " 2>" + dir + "/stderr.txt";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(UnsavedProgress, ARunWhoseStoreIsLockedExitsWithStatusFourAndSaysWhy) {
  const sky::test::TempDir temp;  // unique: other checkouts may run this suite at the same time
  const std::string dir = temp.path().string();
  const auto file = sky::preference_file(dir);
  ASSERT_TRUE(sky::SqlitePreferenceStore::open(file));

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);  // another program writes
  EXPECT_EQ(run_game(dir), 4);
  std::ifstream err(dir + "/stderr.txt");
  const std::string text{std::istreambuf_iterator<char>(err), {}};
  EXPECT_NE(text.find("could not be saved"), std::string::npos) << text;
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_EQ(run_game(dir), 0);
  EXPECT_EQ(sky::SqlitePreferenceStore::open(file)->get_int("level"), 3);
}

}  // namespace
