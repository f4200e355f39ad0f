// The real game killed with SIGKILL at random moments of play: the store must be whole
// afterwards, open without being moved aside, and hold every value it said was flushed. A few
// trials run in the suite; SKYREND_CRASH_TRIALS=N runs more.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "backends/sqlite/sqlite_preference_store.hpp"
#include "engine/store/data_directory.hpp"
#include "tests/platform/temp_dir.hpp"

namespace {

constexpr int kRounds = 5000;  // far more than a trial lives to play

// Level 1 flown with the gun held and the stick moving; each round writes three values of
// every type, plays a few frames (end-of-frame commits) and flushes every third round.
std::string crash_script() {
  std::string s =
      "set level int 1\nset completeTutDone int 1\nset levelNo1Tut int 1\nscene SkyrendGamePlay\n"
      "expect scene SkyrendGamePlay\nbutton Fire4 down\n";
  for (int i = 1; i <= kRounds; ++i) {
    const std::string n = std::to_string(i);
    s += "set crash_round int " + n + "\nset crash_note text \"round " + n + "\"\nset crash_half float " + n + ".5\n";
    s += "axis \"Mouse X\" " + std::string(i % 4 < 2 ? "0.3" : "-0.3") + "\nframes 2\n";
    if (i % 3 == 0) s += "flush\n";
  }
  return s;
}

int trials() {
  const char* env = std::getenv("SKYREND_CRASH_TRIALS");
  return env ? std::max(1, std::atoi(env)) : 4;
}

struct Trial {
  int flushed_round = 0;  // the last round the game said was durable before it was killed
  bool killed = false;
};

// Runs the game until `kill_after` has passed and at least one flush was reported, then kills it.
Trial run_and_kill(const std::string& dir, const std::string& script, std::chrono::milliseconds kill_after,
                   std::chrono::microseconds then) {
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(SKYREND_BINARY, SKYREND_BINARY, "--headless", "--quiet", "--data-dir", dir.c_str(), "--scenario",
          script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  FILE* lines = fdopen(out[0], "r");
  Trial t;
  int round_of_flush = 0;
  const auto start = std::chrono::steady_clock::now();
  char buf[256];
  while (fgets(buf, sizeof buf, lines)) {
    // Flushes come every third round, in order: the n-th "flushed" line covers round 3n.
    if (std::string(buf).rfind("flushed at frame", 0) == 0) t.flushed_round = (round_of_flush += 3);
    if (t.flushed_round > 0 && std::chrono::steady_clock::now() - start >= kill_after) {
      usleep(static_cast<useconds_t>(then.count()));  // anywhere in the frames and commits that follow
      kill(pid, SIGKILL);
      t.killed = true;
      break;
    }
  }
  fclose(lines);
  int status = 0;
  waitpid(pid, &status, 0);
  t.killed = t.killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return t;
}

std::string integrity(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* r, int, char** v, char**) {
          *static_cast<std::string*>(r) += v[0] ? v[0] : "";
          return 0;
        },
        &result, nullptr);
  sqlite3_close(db);
  return result;
}

TEST(CrashDuringPlay, AKilledGameLeavesAWholeStoreWithEveryFlushedValue) {
  sky::test::TempDir temp;
  const std::string script = (temp.path() / "crash.scn").string();
  std::ofstream(script) << crash_script();
  std::mt19937 rng(std::random_device{}());
  std::uniform_int_distribution<int> moment(0, 900), after_flush(0, 20000);
  int previous = 0;
  const int n = trials();
  for (int trial = 0; trial < n; ++trial) {
    // Every trial starts the script again in the store the last one left behind, as a player
    // restarting after a crash would.
    const std::string dir = (temp.path() / "data").string();
    const int ms = moment(rng);
    const Trial t = run_and_kill(dir, script, std::chrono::milliseconds(ms), std::chrono::microseconds(after_flush(rng)));
    ASSERT_TRUE(t.killed) << "trial " << trial << ": the game ended before it could be killed";
    SCOPED_TRACE("trial " + std::to_string(trial) + ", killed " + std::to_string(ms) + " ms in, after round " +
                 std::to_string(t.flushed_round) + " was flushed");
    const auto file = sky::preference_file(dir);
    ASSERT_EQ(integrity(file), "ok");
    auto store = sky::SqlitePreferenceStore::open(file);
    ASSERT_TRUE(store);
    for (const auto& e : std::filesystem::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find(".broken-"), std::string::npos) << "the store was moved aside";
    // What was flushed is there; rounds written after it may have gone further (end-of-frame
    // commits also survive a killed process), never back.
    const int round = store->get_int("crash_round");
    EXPECT_GE(round, t.flushed_round);
    EXPECT_EQ(store->get_string("crash_note"), "round " + std::to_string(round)) << "one round's values go together";
    EXPECT_FLOAT_EQ(store->get_float("crash_half"), static_cast<float>(round) + 0.5f);
    EXPECT_EQ(store->get_int("level"), 1);
    EXPECT_EQ(store->get_int("completeTutDone"), 1);
    previous = round;
  }
  EXPECT_GT(previous, 0);
}

}  // namespace
