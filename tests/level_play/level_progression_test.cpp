// What a won level unlocks: the table of the progression rules, stage 1 then stage 2.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/preference_store.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/player_data/preferences.hpp"

namespace sky {
namespace {

// One row of the rule table: the store before a win, and what it must hold once both stages have
// run.
struct ProgressCase {
  // Becomes the end of the test's name through the lambda at the foot of the table, so gtest needs
  // it unique there and made of letters, digits or underscores.
  const char* name;
  // Stored as it stands under "mode". The first level of a mode is this offset plus one: 0 gives
  // level 1, 8 gives 9, 16 gives 17.
  int mode;
  std::set<int> open;  // level flags set before the win
  int won;
  int levelUnlock;
  int newly_open;  // the level flag the win opens (0: none new)
  // Whether the keys "mode1" and "mode2" hold 1 afterwards. False accepts a missing key as well as
  // any other value.
  bool mode1, mode2;
  // Does double duty: when it differs from levelUnlock, the test also expects both counters to
  // have gone up by one.
  int levelUnlockAfter;
};

class Progression : public ::testing::TestWithParam<ProgressCase> {
 protected:
  MemoryPreferenceStore store;
  void SetUp() override { Preferences::bind_store(&store); }
  // The store dies with the fixture, so Preferences is unbound from it first.
  void TearDown() override { Preferences::bind_store(nullptr); }
};

// Runs the stages in their order on a store holding just the row's values, then compares the
// flags, the modes, the counters and the tutorial keys.
TEST_P(Progression, AWinOpensTheFirstLockedLevelOfTheModeAndTheModesItEarns) {
  const ProgressCase& c = GetParam();
  store.set_int("mode", c.mode);
  store.set_int("level", c.won);
  store.set_int("levelUnlock", c.levelUnlock);
  for (int l : c.open) store.set_int(std::to_string(l), 1);

  LevelProgression::stage1(store, c.won);
  LevelProgression::stage2(store, c.won, 24);

  std::set<int> expect = c.open;
  // The won level's flag must be set whether or not the row lists it as open. A set takes the
  // duplicate without harm.
  expect.insert(c.won);
  if (c.newly_open) expect.insert(c.newly_open);
  std::set<int> found;
  // Reads the flags of all 24 levels, so one flag too many fails the row just as a missing one
  // does.
  for (int l = 1; l <= 24; ++l)
    if (store.get_int(std::to_string(l)) == 1) found.insert(l);
  EXPECT_EQ(found, expect);
  EXPECT_EQ(store.get_int("mode1") == 1, c.mode1);
  EXPECT_EQ(store.get_int("mode2") == 1, c.mode2);
  EXPECT_EQ(store.get_int("levelUnlock"), c.levelUnlockAfter);
  // The counters follow levelUnlock, not the opened level. Winning 3 with levelUnlock 5 opens
  // level 6, yet levelUnlock stays 5 and neither counter moves.
  const bool reached = c.levelUnlockAfter != c.levelUnlock;
  EXPECT_EQ(store.get_int("NewLevelsCounter"), reached ? 1 : 0);
  // The key was never set up, so the default of 1 stands for an untouched counter and a single
  // raise reads 2.
  EXPECT_EQ(store.get_int("RewardPlaneCounter", 1), reached ? 2 : 1);
  EXPECT_EQ(store.get_int("completeTutDone"), 1);
  EXPECT_EQ(store.get_int("levelNo1Tut"), 1);
}

// In these rows levelUnlock rises by one just when the won level equals it: 4 and 4 give 5, while
// 2 and 3 leave 3. Level 24 is the exception and stays at 24. With all eight levels of the first
// mode open no flag is added, but levelUnlock still goes from 8 to 9.
INSTANTIATE_TEST_SUITE_P(
    Rules, Progression,
    ::testing::Values(
        ProgressCase{"FirstWinOpensLevelTwo", 0, {1}, 1, 1, 2, false, false, 2},
        ProgressCase{"WinningThreeWithOneToFiveOpenOpensSix", 0, {1, 2, 3, 4, 5}, 3, 5, 6, false, false, 5},
        ProgressCase{"WinningFourDoesNotOpenTheSecondMode", 0, {1, 2, 3, 4}, 4, 4, 5, false, false, 5},
        ProgressCase{"WinningFiveOpensTheSecondMode", 0, {1, 2, 3, 4, 5}, 5, 5, 6, true, false, 6},
        ProgressCase{"AllEightOpenWritesTheFirstAgain", 0, {1, 2, 3, 4, 5, 6, 7, 8}, 8, 8, 0, true, false, 9},
        ProgressCase{"ThirteenDoesNotOpenTheThirdMode", 8, {9, 10, 11, 12, 13}, 13, 13, 14, false, false, 14},
        ProgressCase{"FourteenOpensTheThirdMode", 8, {9, 10, 11, 12, 13, 14}, 14, 14, 15, false, true, 15},
        ProgressCase{"NothingInTheThirdModeOpensAMode", 16, {17, 18, 19, 20, 21}, 21, 21, 22, false, false, 22},
        ProgressCase{"AnOutOfOrderWinLeavesTheCounters", 0, {1, 2, 3}, 2, 3, 4, false, false, 3},
        // The mode's first level is open before its flag is written, so the next one opens.
        ProgressCase{"TheFirstLevelCountsAsOpenBeforeItsFlagIsWritten", 8, {10}, 10, 10, 11, false, false, 11},
        // A stored mode that is no mode's offset is read as the first mode: level 3 opens, not "6".
        ProgressCase{"AStoredModeThatIsNoModeCountsAsTheFirst", 5, {1, 2}, 2, 2, 3, false, false, 3},
        ProgressCase{"TheLastLevelRaisesNothingPastIt", 16, {17, 18, 19, 20, 21, 22, 23, 24}, 24, 24, 0, false, false,
                     24}),
    [](const auto& info) { return std::string(info.param.name); });

// Which levels are open, the one reading every list, button and won level goes by.
class OpenLevels : public ::testing::Test {
 protected:
  MemoryPreferenceStore store;
  std::vector<std::string> log;
  void SetUp() override {
    // Messages logged once per key would stay silent here if an earlier test in the same process
    // had already caused them.
    Log::reset_once_keys();
    Log::set_sink([this](LogLevel, std::string_view m) { log.emplace_back(m); });
  }
  // The sink captures this fixture, so it has to go before the fixture and its log do.
  void TearDown() override { Log::set_sink({}); }
};

// Any stored value other than 1 leaves a level closed, and an odd value or a number outside 1 to
// 24 must also be logged.
TEST_F(OpenLevels, TheFirstLevelOfEachModeAlwaysAndAnyOtherWhileItsFlagHoldsOne) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> flags;  // level flag and the value stored under it
    int level;
    bool open;
    const char* logged;  // part of the one log line, or nullptr for none
  };
  const Case cases[] = {
      {"first level, nothing stored", {}, 1, true, nullptr},
      {"first level of the second mode", {}, 9, true, nullptr},
      {"first level of the third mode", {}, 17, true, nullptr},
      {"a first level whose flag was cleared", {{9, 0}}, 9, true, nullptr},
      {"second level, nothing stored", {}, 2, false, nullptr},
      {"the highest open level", {{2, 1}, {3, 1}}, 3, true, nullptr},
      {"one beyond the highest open level", {{2, 1}, {3, 1}}, 4, false, nullptr},
      {"last level of the first mode", {{8, 1}}, 8, true, nullptr},
      {"last level of the second mode, closed", {{15, 1}}, 16, false, nullptr},
      {"last level", {{24, 1}}, 24, true, nullptr},
      {"last level, closed", {{23, 1}}, 24, false, nullptr},
      {"a flag holding 2", {{5, 2}}, 5, false, "level flag \"5\" holds 2"},
      {"a flag holding -1", {{12, -1}}, 12, false, "level flag \"12\" holds -1"},
      {"no level 0", {}, 0, false, "level 0 is not a level"},
      {"no level 25, though the day-7 reward can write its flag", {{25, 1}}, 25, false, "level 25 is not a level"},
      {"no negative level", {}, -3, false, "level -3 is not a level"},
  };
  for (const Case& c : cases) {
    store.delete_all();
    log.clear();
    // Forgets the messages of the row before, so that each row is judged by its own log lines.
    Log::reset_once_keys();
    for (auto [level, value] : c.flags) store.set_int(std::to_string(level), value);
    EXPECT_EQ(LevelProgression::level_open(store, c.level), c.open) << c.what;
    EXPECT_EQ(LevelProgression::level_open(store, c.level), c.open) << c.what;  // asked every frame
    if (c.logged) {
      // An ASSERT, because the next line reads log[0].
      ASSERT_EQ(log.size(), 1u) << c.what;  // once, however often it is asked
      EXPECT_NE(log[0].find(c.logged), std::string::npos) << c.what << ": " << log[0];
    } else {
      EXPECT_TRUE(log.empty()) << c.what;
    }
  }
}

TEST_F(OpenLevels, TheModeOffsetIsTheStoredOneOrTheFirstModesLoggedOnceAndLeftInTheStore) {
  struct Case {
    std::optional<int> stored;
    int offset;
    bool logged;
  };
  // Being a multiple of 8 is not enough: 24 and -8 fall back to offset 0 just as 3 does. A missing
  // mode gives 0 too, but without a log line.
  for (Case c : {Case{std::nullopt, 0, false}, Case{0, 0, false}, Case{8, 8, false}, Case{16, 16, false},
                 Case{3, 0, true}, Case{24, 0, true}, Case{-8, 0, true}}) {
    store.delete_all();
    log.clear();
    Log::reset_once_keys();
    if (c.stored) store.set_int("mode", *c.stored);
    const std::string what = c.stored ? "stored " + std::to_string(*c.stored) : "nothing stored";
    EXPECT_EQ(LevelProgression::mode_offset(store), c.offset) << what;
    EXPECT_EQ(LevelProgression::mode_offset(store), c.offset) << what;
    EXPECT_EQ(log.size(), c.logged ? 1u : 0u) << what;
    if (c.logged) {
      EXPECT_NE(log[0].find("stored mode " + std::to_string(*c.stored)), std::string::npos) << log[0];
    }
    // The fallback is for the reader only: a bad value such as 3 must still be in the store after
    // both calls.
    if (c.stored) {
      EXPECT_EQ(store.get_int("mode"), *c.stored) << what;
    }
  }
  // The mode's count takes the first level as open before the mode list writes its flag.
  store.delete_all();
  store.set_int("18", 1);
  store.set_int("24", 1);
  // Levels 18 and 24 are flagged and 17 counts without a flag, which makes 3. The second mode has
  // no flags at all, so level 9 alone makes 1.
  EXPECT_EQ(LevelProgression::open_levels_in_mode(store, 16), 3);
  EXPECT_EQ(LevelProgression::open_levels_in_mode(store, 8), 1);
}

class NextLevel : public ::testing::Test {
 protected:
  MemoryPreferenceStore store;
  void SetUp() override { Preferences::bind_store(&store); }
  void TearDown() override { Preferences::bind_store(nullptr); }
};

// After the last level the stages leave 11 in "level", not 24. The step then adds one as usual and
// marks the level it arrives at.
TEST_F(NextLevel, WinningTheLastLevelStoresElevenSoTheNextButtonLeadsToTwelve) {
  store.set_int("mode", 16);
  store.set_int("levelUnlock", 24);
  LevelProgression::stage1(store, 24);
  LevelProgression::stage2(store, 24, 24);
  EXPECT_EQ(store.get_int("level"), 11);
  LevelProgression::next_level_step(store, 24);
  EXPECT_EQ(store.get_int("level"), 12);
  EXPECT_EQ(store.get_int("level12"), 1);
}

TEST_F(NextLevel, TheStepStopsAtTheLastLevelAndMarksOnlyItsLevelKeys) {
  struct Step {
    int from, to;
    bool marked;
  };
  // The step marks 10, 18 and 24 when it arrives there, but not 2, 9 or 17. From 24 it stays put
  // and marks nothing.
  for (Step s : {Step{1, 2, false}, Step{8, 9, false}, Step{9, 10, true}, Step{16, 17, false}, Step{17, 18, true},
                 Step{23, 24, true}, Step{24, 24, false}}) {
    // Needed between rows: the step from 23 sets "level24", which the last row expects to find
    // unset.
    store.delete_all();
    store.set_int("level", s.from);
    LevelProgression::next_level_step(store, 24);
    EXPECT_EQ(store.get_int("level"), s.to) << "from " << s.from;
    EXPECT_EQ(store.get_int("level" + std::to_string(s.to)) == 1, s.marked) << "from " << s.from;
  }
}

TEST_F(NextLevel, TheRewardCounterTurningEvenIsReported) {
  // Matches the first win, so that win raises levelUnlock to 2 and the second win matches in turn.
  // Both therefore move the reward counter, which starts from 1 when unset.
  store.set_int("levelUnlock", 1);
  EXPECT_TRUE(LevelProgression::stage2(store, 1, 24));   // 1 -> 2
  EXPECT_FALSE(LevelProgression::stage2(store, 2, 24));  // 2 -> 3
  EXPECT_EQ(store.get_int("level2"), 1);
  EXPECT_EQ(store.get_int("Once_everything"), 1);
}

}  // namespace
}  // namespace sky
