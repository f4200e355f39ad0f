// The display settings chosen in the menu are where the window starts the next time: a
// headless run changes them in the settings' DISPLAY panel, a windowed run (drawn offscreen)
// opens at that size and paces its frames at that cap.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/platform/temp_dir.hpp"

namespace {

std::string run(const std::string& cmd, int& code) {
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return "popen failed";
  std::string out;
  std::array<char, 256> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  const int status = pclose(p);
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

TEST(DisplaySettings, ChosenInTheMenuTheyAreWhereTheWindowStartsNextTime) {
  const sky::test::TempDir temp;
  const auto script = temp.path() / "choose.scn";
  std::ofstream(script) << "scene SelectHelicopter\n"
                           "show DisplaySettingsPanel\n"
                           "call DisplaySettingsPanel.step_size 1\n"
                           "call DisplaySettingsPanel.step_frame_cap 1\n"
                           "expect store displayWidth == 1600\n"
                           "expect store displayHeight == 900\n"
                           "expect store displayFrameCap == 30\n";
  const std::string data = (temp.path() / "data").string();
  const std::string bin = SKYREND_BINARY;
  int code = 0;
  std::string out = run(bin + " --fresh --data-dir " + data + " --scenario " + script.string(), code);
  ASSERT_EQ(code, 0) << out;
  out = run("SDL_VIDEODRIVER=offscreen timeout 120 " + bin + " --skip-intro --data-dir " + data + " --screenshot 1:" +
                (temp.path() / "shot.png").string(),
            code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("window 1600x900"), std::string::npos) << out;
  EXPECT_NE(out.find("frames paced at 30 per second"), std::string::npos) << out;
}

}  // namespace
