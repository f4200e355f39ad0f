// The game ends cleanly on SIGINT and SIGTERM: exit code 0 and everything written is in the store.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "backends/sqlite/sqlite_preference_store.hpp"
#include "engine/store/data_directory.hpp"

namespace {

class SignalShutdown : public ::testing::TestWithParam<int> {};

TEST_P(SignalShutdown, EndsCleanlyWithTheStoreFlushed) {
  const std::string dir = ::testing::TempDir() + "/skyrend_signal_" + std::to_string(GetParam());
  std::filesystem::remove_all(dir);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl(SKYREND_BINARY, SKYREND_BINARY, "--headless", "--quiet", "--fresh", "--data-dir", dir.c_str(), "--level", "5",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  kill(pid, GetParam());
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal instead of shutting down";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  auto store = sky::SqlitePreferenceStore::open(sky::preference_file(dir));
  ASSERT_TRUE(store);
  EXPECT_EQ(store->get_int("level"), 5);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalShutdown, ::testing::Values(SIGINT, SIGTERM));

}  // namespace
