// A reward taken at a press and paid later (the lottery's stake and prize, a wheel turn, the
// level award counting down after NEXT) settles whenever the game ends cleanly: paid or given
// back, never lost. A script ending is the same clean exit as QUIT, a closed window or a stop
// signal (all end in the world's shutdown), so each case ends its script at a chosen moment and
// reads the store the game left.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "backends/sqlite/sqlite_preference_store.hpp"
#include "engine/store/data_directory.hpp"
#include "tests/platform/temp_dir.hpp"

namespace {

// Plays `script` (a fresh store, seed fixed) and returns the stored int `key` after the game ended.
int stored_after(const std::string& script, const std::string& key) {
  const sky::test::TempDir temp;
  const std::string dir = temp.path().string();
  std::ofstream(dir + "/s.scn") << script;
  const std::string cmd = std::string(SKYREND_BINARY) + " --headless --quiet --seed 3 --data-dir " + dir +
                          " --scenario " + dir + "/s.scn >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << script;
  auto store = sky::SqlitePreferenceStore::open(sky::preference_file(dir));
  return store ? store->get_int(key, -1) : -1;
}

const char* kLotteryPlay =
    "set score int 1000\nscene SelectHelicopter\nframes 2\nshow lottery\nframes 70\n"
    "press lottery.spinbuttontwo\nexpect store score == 0\n";

TEST(SettleOnExit, ALotteryPlayEndedByTheGameIsRefundedBeforeTheDrawAndPaidAfterIt) {
  // The prize this seed's first (forced) win pays when the panel is left to finish.
  const int paid = stored_after(std::string(kLotteryPlay) + "seconds 8\nexpect active lottery.rewardPanel true\n", "score");
  ASSERT_GT(paid, 0);
  struct Moment {
    const char* after_press;
    int score;
  };
  const Moment moments[] = {
      {"frames 1", 1000},     // the reels have just started: the stake comes back
      {"seconds 2.9", 1000},  // still rolling, no symbol drawn
      {"seconds 3.05", paid}, // symbols drawn, reels still stopping
      {"seconds 3.5", paid},  // drawn and won, the prize panel 3 s away
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.after_press);
    EXPECT_EQ(stored_after(std::string(kLotteryPlay) + m.after_press + "\n", "score"), m.score);
  }
}

TEST(SettleOnExit, AWheelTurnEndedByTheGamePaysTheSliceItWasDrawnTo) {
  // Slice 9 pays 10000 coins; the free spin is spent at the press.
  const std::string turn =
      "set score int 5\nscene SelectHelicopter\nframes 2\nshow spintimer\nframes 2\ncall SpinWheelManager.SpinTo 9\n"
      "frames 2\nexpect field SpinWheelManager.isSpinning == true\n";
  for (const char* moment : {"frames 1", "seconds 2"}) {
    SCOPED_TRACE(moment);
    EXPECT_EQ(stored_after(turn + moment + "\n", "score"), 10005);
  }
  EXPECT_EQ(stored_after(turn + "seconds 1\n", "MyFreeSpins"), 0) << "the spin stays spent";
}

TEST(SettleOnExit, ALevelAwardCountingDownAfterNextIsPaidWhenTheGameEnds) {
  const std::string won =
      "set level int 2\nset score int 100\nset completeTutDone int 1\nset levelNo1Tut int 1\nscene SkyrendGamePlay\n"
      "frames 2\nseconds 3.6\n"
      "call LevelManager.reportKill\ncall LevelManager.reportKill\ncall LevelManager.reportKill\n"
      "call LevelManager.reportKill\ncall LevelManager.reportKill\ncall LevelManager.reportKill\n"
      "seconds 3.2\nexpect active GameManager.pnLevelComplete true\nseconds 1.1\n"
      "call GameManager.btn_Next\nexpect field GameManager.pendingAward > 0\n";
  EXPECT_EQ(stored_after(won + "frames 1\n", "score"), 100 + 500 * 2);
}

}  // namespace
