// A windowed start where no window can be seen ends at once with a clear message and status 2,
// rather than running unseen on the offscreen driver or spinning a headless loop.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/platform/temp_dir.hpp"

namespace {

struct NoDisplay {
  const char* name;
  const char* driver;  // what SDL_VIDEODRIVER says, if anything
};

// Test names and failures show the case by its name.
void PrintTo(const NoDisplay& c, std::ostream* os) { *os << c.name; }

class WindowedStart : public ::testing::TestWithParam<NoDisplay> {};

TEST_P(WindowedStart, WithoutADisplayExitsTwoAndSaysWhy) {
  const sky::test::TempDir temp;
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
  if (*GetParam().driver) cmd += std::string("SDL_VIDEODRIVER=") + GetParam().driver + " ";
  // The timeout only catches the old fault (a game that runs on unseen); it never decides a pass.
  cmd += "timeout 60 " + std::string(SKYREND_BINARY) + " --data-dir " + temp.path().string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  std::array<char, 256> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  const int status = pclose(p);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2) << out;
  EXPECT_NE(out.find("cannot open a window: no display"), std::string::npos) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos) << "the message says what to do instead: " << out;
}

INSTANTIATE_TEST_SUITE_P(Drivers, WindowedStart,
                         ::testing::Values(NoDisplay{"SdlLeftToChoose", ""}, NoDisplay{"X11Asked", "x11"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
