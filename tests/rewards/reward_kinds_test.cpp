// Every reward kind of both dispatchers in the real menu scene, as the store changes they make;
// an unknown kind changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/button.hpp"
#include "game/front_end/mode_selection.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/rewards/check_enable_status.hpp"
#include "game/rewards/reward_manager.hpp"
#include "game/rewards/reward_managersecond.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky {
namespace {

using Changes = std::map<std::string, std::string>;

Changes diff(const std::map<std::string, PrefValue>& before, const std::map<std::string, PrefValue>& after) {
  Changes out;
  for (const auto& [k, v] : after) {
    auto it = before.find(k);
    if (it != before.end() && it->second == v) continue;
    if (const auto* i = std::get_if<int32_t>(&v)) out[k] = std::to_string(*i);
    else if (const auto* t = std::get_if<std::string>(&v)) out[k] = *t;
    else out[k] = "?";
  }
  return out;
}

class RewardKinds : public ::testing::Test {
 protected:
  void SetUp() override {
    PreferenceStore& s = menu.store();
    keys::score.set(s, 100);
    keys::MyFreeSpins.set(s, 1);
    keys::cureentJet.set(s, 3);
    menu.open_menu();
    // The pages the grants go through exist once they were opened.
    for (const char* panel : {"spintimer", "lottery", "checkENableStatus", "myLevelsSelection", "modeSelection"}) {
      menu.w.find_behaviour(panel)->game_object().set_active(true);
      menu.frames(2);
    }
    menu.frames(2);
    // The player's progress keeper writes all it keeps at its first save; do that before, so a
    // grant's changes are its own.
    Preferences::Instance()->setLevelUnlock(1);
  }
  template <class D>
  Changes grant(int kind) {
    auto& d = menu.get<D>(D::kClassName);
    d.Button(5);
    d._ID = kind;
    const auto before = menu.store().values();
    d.OnEndRewardedAds();
    return diff(before, menu.store().values());
  }
  test::MenuWorld menu;
};

struct Row {
  int kind;
  Changes second, first;  // RewardManagersecond, RewardManager
};

const Changes kNone{};
const Row kRows[] = {
    {0, {{"score", "600"}}, {{"score", "600"}}},
    {1, kNone, kNone},  // the level-end bonus: no level in the menu (the gameplay scenarios pay it)
    {2, {{"aircombat", "1"}}, kNone},
    {3, {{"avatar fight", "1"}}, kNone},
    {4, {{"levelUnlock", "6"}}, {{"levelUnlock", "6"}}},
    {6, kNone, kNone},
    {7, {{"jet3", "1"}}, {{"jet3", "1"}}},
    {9, {{"score", "1100"}}, {{"score", "1100"}}},
    {10, {{"MyFreeSpins", "2"}}, {{"MyFreeSpins", "2"}}},
    {11, {{"score", "1100"}}, {{"score", "1100"}, {"rewardedShop1000", "1"}}},
    {12, {{"score", "1600"}}, {{"score", "1600"}, {"rewardedShop1500", "1"}}},
    {13, {{"score", "2600"}}, {{"score", "2600"}, {"rewardedShop2500", "1"}}},
    {14, {{"score", "10100"}}, {{"score", "10100"}, {"rewardedShop10000", "1"}}},
    {15, kNone, kNone},
    {-1, kNone, kNone},
};

TEST_F(RewardKinds, EachKindMakesItsGrant) {
  for (const Row& r : kRows) {
    SCOPED_TRACE("kind " + std::to_string(r.kind));
    // Each grant from the same start.
    auto reset = [&](const Changes& expected) {
      for (const auto& [key, value] : expected) menu.store().delete_key(key);
      keys::score.set(menu.store(), 100);
      keys::MyFreeSpins.set(menu.store(), 1);
    };
    reset(r.second);
    EXPECT_EQ(grant<RewardManagersecond>(r.kind), r.second) << "RewardManagersecond";
    reset(r.first);
    EXPECT_EQ(grant<RewardManager>(r.kind), r.first) << "RewardManager";
  }
}

TEST_F(RewardKinds, LevelAndModeUnlocksGoThroughTheirPages) {
  // The level list opens its first closed level; the mode page opens the chosen mode.
  EXPECT_EQ(grant<RewardManager>(5), (Changes{{"2", "1"}}));
  menu.get<modeSelection>("modeSelection").selectedModeId = 1;
  const Changes mode = grant<RewardManagersecond>(8);
  EXPECT_EQ(mode.count("mode1") ? mode.at("mode1") : "", "1");
}

TEST_F(RewardKinds, ALadderStepClosesTheShopAndMovesTheLadderOn) {
  auto& shop = menu.get<checkENableStatus>("checkENableStatus");
  grant<RewardManager>(11);
  EXPECT_FALSE(shop.game_object().active_self());
  EXPECT_EQ(checkENableStatus::shown_children(menu.store()), (std::vector<int>{2, 0, 1, 1}));
  EXPECT_TRUE(shop.buttons[1]->children()[0]->active_self());
}

TEST_F(RewardKinds, AKindPaysOnceOnTheDispatcherButtonsAddress) {
  auto& rm = menu.get<RewardManager>("RewardManager");
  rm._ID = 9;
  rm.OnEndRewardedAds();
  EXPECT_EQ(rm._ID, RewardManager::kNoReward);
  const int score = keys::score.get(menu.store());
  rm.OnEndRewardedAds();  // an advert no button of ours asked for
  EXPECT_EQ(keys::score.get(menu.store()), score);
}

TEST_F(RewardKinds, TheHomeButtonsOpenTheirPanels) {
  const char* const rows[][2] = {{"DailyRewardButton", "DailyRewardNew"},
                                 {"SpinButton", "spintimer"},
                                 {"LotteryButton", "lottery"},
                                 {"CoinShopButton", "checkENableStatus"}};
  for (const auto& [button, behaviour] : rows) {
    GameObject& panel = menu.w.find_behaviour(behaviour)->game_object();
    panel.set_active(false);
    ASSERT_TRUE(menu.w.find(button)) << button;
    menu.w.find(button)->get<Button>()->click();
    menu.frames(1);
    EXPECT_TRUE(panel.active_in_hierarchy()) << button;
    panel.set_active(false);
  }
}

}  // namespace
}  // namespace sky
