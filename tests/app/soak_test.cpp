// A long headless run of the real game with random input, its memory sampled as it plays: it
// must stay flat. Runs only when asked: SKYREND_SOAK_SECONDS=3600 plays an hour of game time.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/temp_dir.hpp"

namespace {

// Levels one after another, each flown for up to a minute of random stick, gun, missile and
// dodge input and then won (its quota reported as kills) to the result panel, left by NEXT or
// for the menu: menu -> level -> result loops, as a long evening of play goes.
std::string soak_script(double seconds, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> level(1, 24), hold(1, 4), coin(0, 3);
  std::uniform_real_distribution<double> stick(-1, 1);
  std::string s = "set completeTutDone int 1\nset levelNo1Tut int 1\n";
  double t = 0;
  while (t < seconds) {
    s += "set level int " + std::to_string(level(rng)) + "\nscene SkyrendGamePlay\n";
    for (double in_level = 0; in_level < 60 && t < seconds;) {
      s += "axis \"Mouse X\" " + std::to_string(stick(rng)) + "\naxis \"Mouse Y\" " + std::to_string(stick(rng)) + "\n";
      for (const char* b : {"Fire4", "Fire1", "Roll"}) s += std::string("button ") + b + (coin(rng) ? " up\n" : " down\n");
      const int secs = hold(rng);
      s += "seconds " + std::to_string(secs) + "\n";
      in_level += secs;
      t += secs;
    }
    for (int k = 0; k < 30; ++k) s += "call LevelManager.reportKill\n";
    s += "seconds 5\n";
    t += 5;
    if (coin(rng) == 0) s += "call GameManager.btn_Next\nseconds 6\n";
    else s += "scene SelectHelicopter\nseconds 2\n";
    t += 4;
  }
  return s + "expect store completeTutDone == 1\n";
}

long rss_kb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

TEST(Soak, AnHourOfRandomPlayKeepsItsMemoryFlat) {
  const char* env = std::getenv("SKYREND_SOAK_SECONDS");
  if (!env) GTEST_SKIP() << "set SKYREND_SOAK_SECONDS (3600 for an hour of game time) to run the soak";
  const double seconds = std::max(60.0, std::atof(env));
  const sky::test::TempDir temp;
  const std::string script = (temp.path() / "soak.scn").string();
  std::ofstream(script) << soak_script(seconds, 11);
  const std::string data = (temp.path() / "data").string();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl(SKYREND_BINARY, SKYREND_BINARY, "--headless", "--quiet", "--seed", "5", "--data-dir", data.c_str(), "--scenario",
          script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::vector<long> samples;
  int status = 0;
  const auto start = std::chrono::steady_clock::now();
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (const long kb = rss_kb(pid); kb > 0) samples.push_back(kb);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the soak script did not run to its end";
  ASSERT_GE(samples.size(), 8u) << "too short to judge";
  // Flat: the second half never climbs above the first half's peak by more than a little.
  const size_t half = samples.size() / 2;
  const long first_peak = *std::max_element(samples.begin() + static_cast<long>(samples.size() / 8), samples.begin() + static_cast<long>(half));
  const long second_peak = *std::max_element(samples.begin() + static_cast<long>(half), samples.end());
  std::cout << "soak: " << seconds << " s of game time in " << wall << " s; resident memory first half peak "
            << first_peak / 1024.0 << " MB, second half peak " << second_peak / 1024.0 << " MB, last "
            << samples.back() / 1024.0 << " MB (" << samples.size() << " samples)\n";
  EXPECT_LE(second_peak, first_peak + first_peak / 20 + 2048) << "memory keeps growing";
}

}  // namespace
