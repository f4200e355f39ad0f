// --skip-intro and --level through the real executable: past the timed start-up screens, still
// the privacy panel on a first run; a level started from the command line carries its mode.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/platform/temp_dir.hpp"

namespace {

// Returns the exit status of the command, or -1 if it did not exit normally. The data directory
// under temp outlives the call, so a second play with the same temp continues from the store of
// the first; the script and output files are overwritten.
int play(const sky::test::TempDir& temp, const std::string& options, const std::string& script) {
  const auto file = temp.path() / "script.scn";
  std::ofstream(file) << script;
  const std::string cmd = std::string(SKYREND_BINARY) + " --headless --quiet --data-dir " + (temp.path() / "data").string() +
                          " " + options + " --scenario " + file.string() + " > " + (temp.path() / "out.txt").string() + " 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SkipIntro, AFirstRunAcceptsThePrivacyPanelThenAReturningRunOpensOnTheMenu) {
  const sky::test::TempDir temp;
  EXPECT_EQ(play(temp, "--skip-intro --fresh",
                 "frames 1\n"
                 "expect scene SplashScene\n"
                 "expect active SplashScene.privacyPanel true\n"
                 "expect store score == 500\n"
                 "press SplashScene.acceptButton\n"
                 "frames 1\n"
                 "expect scene SelectHelicopter\n"),
            0);
  // Same data directory as before, so the acceptance given in the first run is what lets this one
  // go straight to the menu.
  EXPECT_EQ(play(temp, "--skip-intro", "frames 2\nexpect scene SelectHelicopter\nexpect event game_start\n"), 0);
  EXPECT_EQ(play(temp, "", "frames 2\nexpect scene Boot\n"), 0) << "without the option the boot scene comes first";
}

TEST(LevelOption, StartsTheLevelOfItsModeWithTheModeOffsetTheLevelListWould) {
  const sky::test::TempDir temp;
  EXPECT_EQ(play(temp, "--fresh --level 11",
                 "frames 2\nexpect scene SkyrendGamePlay\nexpect store level == 11\nexpect store mode == 8\n"),
            0);
  // Without --fresh the store of the level 11 run is still in use, so a mode of 8 left there has
  // to be replaced by 0.
  EXPECT_EQ(play(temp, "--level 3", "frames 2\nexpect store level == 3\nexpect store mode == 0\n"), 0);
}

}  // namespace
