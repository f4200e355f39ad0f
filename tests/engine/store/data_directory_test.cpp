/*
 * Checks which folder is chosen for stored data and that it is created on the way. An explicit
 * folder comes first, then XDG_DATA_HOME, then a path under HOME. The tests change real
 * environment variables, so a scoped helper restores them, and all folders lie in a temporary
 * directory. Log output is captured to check the failure case.
 */
#include "engine/store/data_directory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "tests/platform/temp_dir.hpp"

namespace sky {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // Keeps just the name pointer, so the name must outlive this object; the literals used here do.
  // The old value is copied into a string first, because setenv may invalidate what getenv
  // returned.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    // A variable that was unset before is unset again, not left as an empty string.
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class DataDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::set_sink([this](LogLevel, std::string_view m) { log_.emplace_back(m); }); }
  // The sink captures this fixture, so it has to be taken out before the fixture is destroyed.
  void TearDown() override { Log::set_sink({}); }
  test::TempDir tmp_;
  std::vector<std::string> log_;
};

TEST_F(DataDirectoryTest, TheCommandLineFolderWinsAndIsCreated) {
  // Points at a different folder, so the result can match only if the explicit argument takes
  // precedence.
  ScopedEnv xdg("XDG_DATA_HOME", (tmp_.path() / "xdg").string());
  const fs::path wanted = tmp_.path() / "a" / "b";
  EXPECT_EQ(resolve_data_directory(wanted), wanted);
  EXPECT_TRUE(fs::is_directory(wanted));
  EXPECT_EQ(preference_file(wanted), wanted / "prefs.sqlite3");
}

TEST_F(DataDirectoryTest, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* what;
    std::optional<std::string> xdg;
    fs::path expected;
  };
  // An empty or relative XDG_DATA_HOME counts as not set, so those cases fall back to HOME just as
  // the unset one does.
  const Case cases[] = {
      {"absolute XDG_DATA_HOME", (tmp_.path() / "xdg").string(), tmp_.path() / "xdg" / "skyrend"},
      {"no XDG_DATA_HOME", std::nullopt, tmp_.path() / "home" / ".local/share/skyrend"},
      {"empty XDG_DATA_HOME", std::string(), tmp_.path() / "home" / ".local/share/skyrend"},
      {"relative XDG_DATA_HOME", std::string("relative/data"), tmp_.path() / "home" / ".local/share/skyrend"},
  };
  ScopedEnv home("HOME", (tmp_.path() / "home").string());
  for (const Case& c : cases) {
    // Set inside the loop, so each case's value is undone before the next one starts, while HOME
    // stays fixed for all of them.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(resolve_data_directory(), c.expected) << c.what;
    EXPECT_TRUE(fs::is_directory(c.expected)) << c.what;
  }
}

TEST_F(DataDirectoryTest, AFolderThatCannotBeMadeIsLoggedAndStillNamed) {
  // A regular file takes the place of the parent folder, so creating "sub" beneath it must fail.
  // The path is still returned, with exactly one log line.
  const fs::path blocked = tmp_.path() / "file";
  { std::ofstream(blocked) << "x"; }
  EXPECT_EQ(resolve_data_directory(blocked / "sub"), blocked / "sub");
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("cannot create"), std::string::npos);
}

}  // namespace
}  // namespace sky
