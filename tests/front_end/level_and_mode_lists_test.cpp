#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/mode_selection.hpp"
#include "game/front_end/my_levels_selection.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/scene_flow/level_picker.hpp"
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
      // Never through the mode list (the home's ALL LEVELS, then back from a level): no flag is
      // written yet, and the first level is open all the same.
      {0, {}, 1, 0, 0},
      {8, {3}, 1, 0, 0},
  };
  for (const RewardCase& c : cases) {
    MenuWorld m;
    m.store().set_int("avatar1", 1);
    m.store().set_int("mode", c.mode);
    for (int n : c.open) m.store().set_int(level_key(c.mode + n), 1);
    m.open_menu();
    MainMenuUI::instance->Levelselection->set_active(true);
    m.frames(1);
    auto& list = m.get<myLevelsSelection>("myLevelsSelection");
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.open.size()) + " open");
    EXPECT_EQ(rewarded_on(list), c.on);
    EXPECT_EQ(m.store().get_int("mode1"), c.mode1);
    EXPECT_EQ(m.store().get_int("mode2"), c.mode2);
    // Every level button is playable exactly when its level is open; the first one always is.
    for (int n = 1; n <= 8; ++n)
      EXPECT_EQ(list.levels[n - 1]->get<Button>()->interactable, n == 1 || c.open.count(n) == 1) << "level " << n;
  }
}

// The home's ALL LEVELS picker and the menu's level list, which the levels button of a level
// leads back to, offer the same levels of a mode on the same store.
TEST(LevelList, OffersTheLevelsTheAllLevelsPickerOffersOnTheWayBackFromALevel) {
  struct Case {
    const char* what;
    int mode;
    std::vector<std::pair<std::string, int>> stored;
    std::set<int> open;  // level numbers within the mode
  };
  const Case cases[] = {
      {"a new player who never opened the mode list", 0, {}, {1}},
      {"levels 2 and 3 won", 0, {{"2", 1}, {"3", 1}}, {1, 2, 3}},
      {"the second mode opened by a win, its first flag not yet written", 8, {{"mode1", 1}, {"10", 1}}, {1, 2}},
      {"the third mode to its last level", 16,
       {{"mode2", 1}, {"18", 1}, {"19", 1}, {"20", 1}, {"21", 1}, {"22", 1}, {"23", 1}, {"24", 1}},
       {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuWorld m;
    m.store().set_int("avatar1", 1);
    m.store().set_int("mode", c.mode);
    for (const auto& [key, value] : c.stored) m.store().set_int(key, value);
    m.w.scenes().load("LevelSelection");
    m.frames(2);
    auto* picker = m.w.find_object_of_type<LevelPicker>();
    ASSERT_NE(picker, nullptr);
    std::set<int> offered;
    for (int n = 1; n <= 8; ++n)
      if (picker->levelButtons[c.mode + n - 1]->interactable) offered.insert(n);
    EXPECT_EQ(offered, c.open) << "the picker";

    MainMenuUI::fromgamePlay = true;  // as the levels button of a level leaves it
    m.open_menu();
    ASSERT_TRUE(MainMenuUI::instance->Levelselection->active_self());
    auto& list = m.get<myLevelsSelection>("myLevelsSelection");
    offered.clear();
    for (int n = 1; n <= 8; ++n)
      if (list.levels[n - 1]->get<Button>()->interactable) offered.insert(n);
    EXPECT_EQ(offered, c.open) << "the menu's level list";
  }
}

// A hand-edited or damaged "mode" that is no mode's offset: the list, the pick and the log
// agree on the first mode, and the stored value is left for the player's next mode choice.
TEST(LevelList, AStoredModeThatIsNoModeShowsAndPicksTheFirstModesLevels) {
  std::vector<std::string> log;
  Log::reset_once_keys();
  Log::set_sink([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
  {
    MenuWorld m;
    m.store().set_int("avatar1", 1);
    m.store().set_int("mode", 5);
    for (const char* key : {"2", "3"}) m.store().set_int(key, 1);
    m.open_menu();
    MainMenuUI::instance->Levelselection->set_active(true);
    m.frames(3);
    auto& list = m.get<myLevelsSelection>("myLevelsSelection");
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(list.levels[n - 1]->get<Button>()->interactable, n <= 3) << "level " << n;
    EXPECT_EQ(rewarded_on(list), 3);
    list.btnSelectLevel(2);
    EXPECT_EQ(m.store().get_int("level"), 2);
    EXPECT_EQ(m.store().get_int("mode"), 5);
  }
  Log::set_sink({});
  int lines = 0;
  for (const std::string& l : log) lines += l.find("stored mode 5 is not a mode's level offset") != std::string::npos;
  EXPECT_EQ(lines, 1);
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
  EXPECT_TRUE(sel.modeLocks[1]->active_self());
  sel.modeBtn(1);
  sel.unlockMode();
  EXPECT_EQ(m.store().get_int("mode1"), 1);
  EXPECT_TRUE(sel.startBtn->active_self());
  // An index no mode button has leaves the mode offset alone and reads past no list.
  sel.modeBtn(7);
  EXPECT_EQ(m.store().get_int("mode"), 8);
}

}  // namespace
}  // namespace sky::test
