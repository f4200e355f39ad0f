// A screenshot run whose window loses focus still takes its picture at the second it was asked
// for (the pause on focus loss is for players), under a virtual X display when one can be had.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/platform/temp_dir.hpp"

namespace {

bool have(const char* tool) { return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0; }

// Waits up to `seconds` for the child; kills it when it does not end.
int wait_or_kill(pid_t pid, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -2;
}

TEST(ScreenshotRun, TakesItsPictureEvenWhenTheWindowLosesFocus) {
  if (!have("Xvfb") || !have("xdotool") || !have("xwininfo")) GTEST_SKIP() << "needs Xvfb, xdotool and xwininfo";
  const sky::test::TempDir temp;
  const std::string display = ":" + std::to_string(200 + getpid() % 5000);
  const pid_t xvfb = fork();
  ASSERT_GE(xvfb, 0);
  if (xvfb == 0) {
    execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
  for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));

  const std::string png = (temp.path() / "shot.png").string();
  const std::string data = (temp.path() / "data").string();
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string shot = "3:" + png;
    execl(SKYREND_BINARY, SKYREND_BINARY, "--quiet", "--fresh", "--data-dir", data.c_str(), "--level", "1", "--screenshot",
          shot.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Give the window focus, then take it away to the root window.
  const std::string x = "DISPLAY=" + display + " ";
  const std::string focus_then_lose =
      x + "xdotool search --sync --name Skyrend windowfocus --sync > /dev/null 2>&1 && sleep 0.3 && " + x +
      "xdotool windowfocus $(" + x + "xwininfo -root | awk '/Window id/{print $4}') > /dev/null 2>&1";
  const int moved = std::system(focus_then_lose.c_str());
  const int code = wait_or_kill(game, 60);
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);
  if (moved != 0) GTEST_SKIP() << "the focus could not be moved on this display";
  EXPECT_EQ(code, 0) << (code == -2 ? "still waiting for its picture after 60 s" : "the run failed");
  EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace
