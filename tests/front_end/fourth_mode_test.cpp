// A mode added to the level data alone: a fourth mode of two levels, joined to the shipped file
// by a test data file and nothing else, is played from the menu as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/bindings.hpp"
#include "engine/core/text_file.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/content/game_content.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/missions_select.hpp"
#include "game/front_end/mode_selection.hpp"
#include "game/front_end/my_levels_selection.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/level_play/lock_reason.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

namespace fs = std::filesystem;

// The shipped levels.json with the test file's modes and levels appended, in an asset folder of
// its own that the game content is loaded from, as the game loads its own.
class FourthMode : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("skyrend_fourth_mode_" + std::to_string(::getpid()));

  void SetUp() override {
    const fs::path shipped = GameContent::default_asset_dir();
    auto root = nlohmann::json::parse(read_text_file(shipped / "levels.json").value());
    const auto added = nlohmann::json::parse(
        read_text_file(fs::path(SKYREND_SOURCE_DIR) / "tests/front_end/data/fourth_mode.json").value());
    for (const auto& m : added.at("modes")) root["modes"].push_back(m);
    for (const auto& l : added.at("levels")) root["levels"].push_back(l);
    fs::create_directories(dir);
    std::ofstream(dir / "levels.json") << root.dump(1);
    fs::copy_file(shipped / "environments.json", dir / "environments.json", fs::copy_options::overwrite_existing);
    ASSERT_EQ(GameContent::load(dir), "");
  }
  void TearDown() override {
    EXPECT_EQ(GameContent::load(GameContent::default_asset_dir()), "");
    fs::remove_all(dir);
  }

  // Opens the mode list of the menu that is up; from the level list, back through the mode page.
  static modeSelection& mode_list(MenuWorld& m) {
    if (MainMenuUI::instance->Levelselection->active_self()) {
      MainMenuUI::instance->LevelBack();
      MainMenuUI::instance->Challange_Screen_Back_Mode();
      m.frames(60 * 7);
    } else {
      MainMenuUI::instance->modeselection->set_active(true);
      m.frames(1);
    }
    EXPECT_TRUE(MainMenuUI::instance->modeselection->active_self());
    return m.get<modeSelection>("modeSelection");
  }
  static void open_mission(MenuWorld& m, const char* op) {
    ASSERT_TRUE(Bindings::global().call(*m.w.find_object_of_type<MissionsSelect>(true), op));
  }
  // START on the mode page: the loading banner, then the level list.
  static myLevelsSelection& level_list(MenuWorld& m) {
    MainMenuUI::instance->GoChallangeToLevels();
    m.frames(60 * 7);
    EXPECT_TRUE(MainMenuUI::instance->Levelselection->active_self());
    return m.get<myLevelsSelection>("myLevelsSelection");
  }
  // Picks level `n` of the list, flies it to its win and goes back to the level list.
  static void win(MenuWorld& m, myLevelsSelection& list, int n) {
    list.btnSelectLevel(n);
    m.frames(60 * 8);  // the loading screen, then the level
    ASSERT_EQ(m.w.scenes().active_scene(), "SkyrendGamePlay");
    m.frames(60 * 4);
    LevelManager& level = *LevelManager::Instance;
    for (int i = level.quota(); i > 0; --i) level.reportKill();
    m.frames(60 * 6);  // the completion notice, LevelComplete 3 s later, both stages
    ASSERT_TRUE(GameManager::instance->pnLevelComplete->active_self());
    GameManager::instance->btn_Levels();
    m.frames(3);
    ASSERT_EQ(m.w.scenes().active_scene(), "SelectHelicopter");
  }
  static std::string text(MenuWorld& m, const char* name) { return m.w.find(name)->get<Text>()->text; }
};

TEST_F(FourthMode, ItsCardOpensByItsRuleItsListShowsTwoLevelsAndAWinOpensTheSecond) {
  MenuWorld m;
  PreferenceStore& s = m.store();
  s.set_int("avatar1", 1);
  s.set_int("levelNo1Tut", 1);
  s.set_int("2", 1);  // the first level was won before
  m.open_menu();

  // The card stands beside the three, locked, and says which win opens it.
  modeSelection* sel = &mode_list(m);
  ASSERT_NE(m.w.find("ModeButton3"), nullptr);
  EXPECT_EQ(text(m, "ModeButton3Title"), "NIGHT RAID");
  EXPECT_EQ(text(m, "ModeButton3Progress"), "LEVELS 1 / 2");
  EXPECT_TRUE(Bindings::global().read(*sel, "mode4Lock").object()->active_self());
  EXPECT_EQ(LockReason::mode(s, 3), "Win level 2 of PACIFIC WAR to open it");
  sel->modeBtn(3);
  EXPECT_EQ(s.get_int("mode"), 24);
  EXPECT_FALSE(sel->startBtn->active_self());

  // Its rule: a win of level 2 of the first mode opens it.
  sel->modeBtn(0);
  open_mission(m, "Miss1");
  win(m, level_list(m), 2);
  EXPECT_EQ(s.get_int("mode3"), 1);
  EXPECT_EQ(s.get_int("Levels"), 1);

  sel = &mode_list(m);
  EXPECT_FALSE(Bindings::global().read(*sel, "mode4Lock").object()->active_self());
  sel->modeBtn(3);
  EXPECT_TRUE(sel->startBtn->active_self());
  open_mission(m, "Miss4");
  EXPECT_EQ(s.get_string("modename"), "Night_raid");
  EXPECT_EQ(s.get_int("mission"), 4);
  EXPECT_TRUE(Bindings::global().read(*m.w.find_object_of_type<MissionsSelect>(true), "Missions4").object()->active_self());

  // Its list: two level buttons, the first playable, under its own title.
  myLevelsSelection* list = &level_list(m);
  for (size_t i = 0; i < list->levels.size(); ++i) EXPECT_EQ(list->levels[i]->active_self(), i < 2) << "button " << i + 1;
  EXPECT_TRUE(list->levels[0]->get<Button>()->interactable);
  EXPECT_FALSE(list->levels[1]->get<Button>()->interactable);
  EXPECT_TRUE(list->modeName[3]->active_self());
  EXPECT_EQ(list->rewardedButton->active_self(), false);  // the last level is never offered

  // Its first level starts as level 25, and winning it opens the second.
  win(m, *list, 1);
  EXPECT_EQ(s.get_int("level"), 25);
  EXPECT_EQ(s.get_int("26"), 1);
  EXPECT_EQ(s.get_int("Levels4"), 1);
  list = &m.get<myLevelsSelection>("myLevelsSelection");
  ASSERT_TRUE(MainMenuUI::instance->Levelselection->active_self());
  EXPECT_TRUE(list->levels[1]->active_self());
  EXPECT_TRUE(list->levels[1]->get<Button>()->interactable);
}

}  // namespace
}  // namespace sky::test
