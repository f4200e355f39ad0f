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

TEST_P(SignalShutdown, EndsCleanlyWithTheStoreFlushed) {
  const auto [sig, scenario] = GetParam();
  const sky::test::TempDir temp;  // unique: other checkouts may run this suite at the same time
  const std::string dir = temp.path().string();
  const std::string script = dir + "/long.scn";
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
    _exit(127);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  kill(pid, sig);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0)
                                 << " instead of shutting down";
  EXPECT_EQ(WEXITSTATUS(status), scenario ? 1 : 0) << "a stopped script has not passed";
  auto store = sky::SqlitePreferenceStore::open(sky::preference_file(dir));
  ASSERT_TRUE(store);
  EXPECT_EQ(store->get_int("level"), 5);
  if (scenario) { EXPECT_EQ(store->get_string("username"), "Ace"); }
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalShutdown,
                         ::testing::Values(Stop{SIGINT, false}, Stop{SIGTERM, false}, Stop{SIGHUP, false},
                                           Stop{SIGINT, true}, Stop{SIGTERM, true}, Stop{SIGHUP, true}),
                         [](const auto& info) {
                           const char* name = info.param.signal == SIGINT ? "Int" : info.param.signal == SIGTERM ? "Term" : "Hup";
                           return std::string(name) + (info.param.scenario ? "DuringAScript" : "WhilePlaying");
                         });

// Started under nohup (SIGHUP ignored), the game keeps running when the terminal closes; a stop
// that came before it was ready (held back by a blocked mask it inherited) still ends it cleanly.
pid_t start_playing(const std::string& dir, bool hup_ignored, bool term_blocked) {
  // Blocked before the fork, so the child has it blocked from its first instruction.
  sigset_t term, before;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  if (term_blocked) sigprocmask(SIG_BLOCK, &term, &before);
  const pid_t pid = fork();
  if (pid != 0 && term_blocked) sigprocmask(SIG_SETMASK, &before, nullptr);
  if (pid == 0) {
    if (hup_ignored) signal(SIGHUP, SIG_IGN);
    execl(SKYREND_BINARY, SKYREND_BINARY, "--headless", "--quiet", "--data-dir", dir.c_str(), "--level", "6",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

int exit_status(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

TEST(SignalShutdown, AnInheritedIgnoreOfSighupIsKept) {
  const sky::test::TempDir temp;
  const pid_t pid = start_playing(temp.path().string(), true, false);
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  kill(pid, SIGHUP);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "the game ended on a SIGHUP it was told to ignore";
  kill(pid, SIGTERM);
  EXPECT_EQ(exit_status(pid), 0);
}

TEST(SignalShutdown, AStopSentBeforeTheGameWasReadyEndsItCleanly) {
  const sky::test::TempDir temp;
  const pid_t pid = start_playing(temp.path().string(), false, true);
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);  // at once: pending until the game takes it
  auto running = [pid] {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
  };
  for (int i = 0; i < 500 && running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (running()) {
    kill(pid, SIGKILL);
    ADD_FAILURE() << "the stop was never taken";
  }
  EXPECT_EQ(exit_status(pid), 0) << "1000 + N: killed by signal N";
}

}  // namespace
