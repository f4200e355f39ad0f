/*
 * Drives the level list and the mode list through the real menu scene. A test fills the preference
 * store, loads the scene, shows the page, calls the list's own methods and reads the outcome from
 * store keys and active flags. Levels are numbered across the modes in steps of eight, so level n
 * of a mode is stored under its offset (0, 8 or 16) plus n, while the button vectors count from 0.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/mode_selection.hpp"
#include "game/front_end/my_levels_selection.hpp"
#include "game/player_data/player_keys.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

// The level button (0-based) holding the rewarded button, or -1 while it is hidden.
int rewarded_on(myLevelsSelection& list) {
  // The fourth child of a level button is the slot the rewarded button is moved into. A result of
  // -2 means it is visible but sits in none of the slots, which no case expects, so a misplaced
  // button fails the comparison instead of passing for a hidden one.
  GameObject* r = list.rewardedButton.get();
  if (!r->active_self()) return -1;
  for (size_t i = 0; i < list.levels.size(); ++i)
    if (r->parent() == list.levels[i]->children()[3]) return static_cast<int>(i);
  return -2;
}

struct RewardCase {
  int mode;
  std::set<int> open;  // level numbers within the mode
  int on;              // level button holding the rewarded button
  int mode1, mode2;    // the mode keys afterwards
};

// With levels 1 to 3 open the lowest closed one is level 4, which is button index 3. The mode keys
// depend on the offset as well as the count: six open levels set "mode1" at offset 0, yet the same
// six at offset 8 set neither key.
TEST(LevelList, TheRewardedButtonSitsOnTheFirstClosedLevelAndSixOpenLevelsOpenTheNextMode) {
  const RewardCase cases[] = {
      {0, {1, 2, 3}, 3, 0, 0},
      {0, {1}, 1, 0, 0},
      {0, {1, 2, 3, 4, 5, 6}, 6, 1, 0},
      {0, {1, 2, 3, 4, 5, 6, 7}, -1, 1, 0},   // the last level is never offered
      {0, {1, 2, 3, 4, 5, 6, 7, 8}, -1, 0, 0},  // nothing closed: the button stays hidden
      {8, {1, 2, 3, 4, 5, 6}, 6, 0, 0},       // the second mode's progress opens nothing here
      {16, {1, 2, 3, 4, 5, 6, 7}, -1, 0, 1},
      {0, {1, 3}, 1, 0, 0},                   // the first closed one, not the last
  };
  for (const RewardCase& c : cases) {
    // A new world for each case keeps the levels and mode keys stored by one case out of the next.
    MenuWorld m;
    m.store().set_int("avatar1", 1);
    m.store().set_int("mode", c.mode);
    // Levels in the table are local to the mode: offset 16 with level 7 stores level 23.
    for (int n : c.open) m.store().set_int(level_key(c.mode + n), 1);
    m.open_menu();
    MainMenuUI::instance->Levelselection->set_active(true);
    m.frames(1);
    auto& list = m.get<myLevelsSelection>("myLevelsSelection");
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.open.size()) + " open");
    EXPECT_EQ(rewarded_on(list), c.on);
    EXPECT_EQ(m.store().get_int("mode1"), c.mode1);
    EXPECT_EQ(m.store().get_int("mode2"), c.mode2);
    // Every level button is playable exactly when its level is open.
    for (int n = 1; n <= 8; ++n)
      EXPECT_EQ(list.levels[n - 1]->get<Button>()->interactable, c.open.count(n) == 1) << "level " << n;
  }
}

// Levels 9 and 10 are open at offset 8, so the unlock must store 8 + 3 = 11, enable button index 2
// and move the offer on to index 3. No frame runs between the call and the checks, so all of this
// has to happen inside unlockLevl.
TEST(LevelList, AWatchedUnlockOpensTheFirstClosedLevelAndItsButtonAtOnce) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.store().set_int("mode", 8);
  m.store().set_int("9", 1);
  m.store().set_int("10", 1);
  m.open_menu();
  MainMenuUI::instance->Levelselection->set_active(true);
  m.frames(1);
  auto& list = m.get<myLevelsSelection>("myLevelsSelection");
  list.unlockLevl();
  EXPECT_EQ(m.store().get_int("11"), 1);
  EXPECT_TRUE(list.levels[2]->get<Button>()->interactable);
  EXPECT_EQ(rewarded_on(list), 3);
}

TEST(LevelList, PickingALevelStoresItWithItsModeOffsetAndLoadsTheLoadingScreenAfterATenthOfASecond) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.store().set_int("mode", 16);
  m.open_menu();
  MainMenuUI::instance->Levelselection->set_active(true);
  auto& list = m.get<myLevelsSelection>("myLevelsSelection");
  // The argument counts from 1, so 3 marks levels[2] and stores 16 + 3 = 19.
  list.btnSelectLevel(3);
  EXPECT_EQ(m.store().get_int("level"), 19);
  EXPECT_TRUE(list.levels[2]->children()[0]->active_self());  // its selected mark
  // Five frames at 1/60 s are about 0.083 s, just short of the delay; three more make about 0.133
  // s, just past it.
  m.frames(5);
  EXPECT_EQ(m.w.scenes().active_scene(), "SelectHelicopter");
  m.frames(3);
  EXPECT_EQ(m.w.scenes().active_scene(), "LoadingScreen");
}

// The levels here are numbered across all modes, unlike those in RewardCase. Progress is the open
// levels of the chosen mode over eight, so 9 to 13 give 5 / 8 = 0.625.
struct ProgressCase {
  int button;
  std::set<int> open_global;
  float progress;
  bool completed, start_shown;
};

TEST(ModeList, ProgressLocksAndTheStartButtonFollowTheStore) {
  const ProgressCase cases[] = {
      {1, {9, 10, 11, 12, 13}, 0.625f, false, false},  // "mode1" not open: unlock by advert instead
      {1, {9, 10, 11, 12, 13, 14, 15, 16}, 1.0f, true, false},
      {0, {1, 2}, 0.25f, false, true},
      {2, {}, 0.125f, false, false},                    // "17" opens with the list
  };
  for (const ProgressCase& c : cases) {
    MenuWorld m;
    m.store().set_int("avatar1", 1);
    for (int n : c.open_global) m.store().set_int(level_key(n), 1);
    m.open_menu();
    MainMenuUI::instance->modeselection->set_active(true);
    m.frames(1);
    auto& sel = m.get<modeSelection>("modeSelection");
    sel.modeBtn(c.button);
    SCOPED_TRACE("mode button " + std::to_string(c.button));
    EXPECT_EQ(m.store().get_int("mode"), c.button * 8);
    EXPECT_EQ(m.store().get_int("SetMyMode"), c.button);
    EXPECT_FLOAT_EQ(sel.progressSlider->value(), c.progress);
    EXPECT_EQ(sel.modeCompleted->active_self(), c.completed);
    EXPECT_EQ(sel.startBtn->active_self(), c.start_shown);
    // Start and unlock exclude each other. Completing the levels does not open a mode: the second
    // case is full at 1.0 and still offers the unlock.
    EXPECT_EQ(sel.unlockWithAdsBtn->active_self(), !c.start_shown);
    EXPECT_TRUE(sel.bigModes[c.button]->active_self());
    EXPECT_TRUE(MainMenuUI::instance->challangeMode->active_self());
  }
}

TEST(ModeList, TheFirstOpeningOpensTheFirstLevelOfEveryModeAndAWatchedUnlockOpensTheMode) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.open_menu();
  MainMenuUI::instance->modeselection->set_active(true);
  m.frames(1);
  for (const char* key : {"1", "9", "17", "mode0"}) EXPECT_EQ(m.store().get_int(key), 1) << key;
  auto& sel = m.get<modeSelection>("modeSelection");
  EXPECT_TRUE(sel.mode2Lock->active_self());
  sel.modeBtn(1);
  // unlockMode takes no index, so modeBtn(1) has to come first to choose the mode it opens.
  sel.unlockMode();
  EXPECT_EQ(m.store().get_int("mode1"), 1);
  EXPECT_TRUE(sel.startBtn->active_self());
  // An index no mode button has leaves the mode offset alone and reads past no list.
  sel.modeBtn(7);
  // Still 1 * 8 from the earlier press; had the index 7 been accepted, 56 would be stored.
  EXPECT_EQ(m.store().get_int("mode"), 8);
}

}  // namespace
}  // namespace sky::test
