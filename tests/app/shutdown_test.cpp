// The game ends cleanly on SIGINT, SIGTERM and SIGHUP, playing freely or running a script:
// everything written is in the store; free play exits 0, a script stopped halfway exits 1.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "backends/sqlite/sqlite_preference_store.hpp"
#include "engine/store/data_directory.hpp"
#include "tests/platform/temp_dir.hpp"

namespace {

struct Stop {
  int signal;
  bool scenario;
};

class SignalShutdown : public ::testing::TestWithParam<Stop> {};

// Forks, runs the game in the child and signals it from the parent. The store is opened only after
// waitpid has returned, so it shows what the game left behind at exit.
TEST_P(SignalShutdown, EndsCleanlyWithTheStoreFlushed) {
  const auto [sig, scenario] = GetParam();
  const sky::test::TempDir temp;  // unique: other checkouts may run this suite at the same time
  const std::string dir = temp.path().string();
  const std::string script = dir + "/long.scn";
  // The name is written before an hour-long wait, so the signal lands in the wait and the last
  // line is not reached. The temporary stream closes at the end of this statement, so the script
  // is complete before the fork.
  std::ofstream(script) << "set username text Ace\nseconds 3600\nexpect store username == Ace\n";
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (scenario)
      execl(SKYREND_BINARY, SKYREND_BINARY, "--headless", "--quiet", "--data-dir", dir.c_str(), "--level", "5",
            "--scenario", script.c_str(), static_cast<char*>(nullptr));
    else
      execl(SKYREND_BINARY, SKYREND_BINARY, "--headless", "--quiet", "--data-dir", dir.c_str(), "--level", "5",
            static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit keeps the child from running the test program's own exit
    // handlers, and 127 fails the status check below.
    _exit(127);
  }
  // Gives the game time to start and, in the script cases, to run the first line.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  kill(pid, sig);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // A process that dies from the signal itself has not exited in this sense, so this tells a
  // handled signal from a fatal one.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0)
                                 << " instead of shutting down";
  EXPECT_EQ(WEXITSTATUS(status), scenario ? 1 : 0) << "a stopped script has not passed";
  auto store = sky::SqlitePreferenceStore::open(sky::preference_file(dir));
  ASSERT_TRUE(store);
  EXPECT_EQ(store->get_int("level"), 5);
  if (scenario) EXPECT_EQ(store->get_string("username"), "Ace");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalShutdown,
                         ::testing::Values(Stop{SIGINT, false}, Stop{SIGTERM, false}, Stop{SIGHUP, false},
                                           Stop{SIGINT, true}, Stop{SIGTERM, true}, Stop{SIGHUP, true}),
                         [](const auto& info) {
                           const char* name = info.param.signal == SIGINT ? "Int" : info.param.signal == SIGTERM ? "Term" : "Hup";
                           return std::string(name) + (info.param.scenario ? "DuringAScript" : "WhilePlaying");
                         });

}  // namespace
