// The reward tables: what each daily day grants, what the shop's three prices buy, which step of
// the coin ladder each stored state opens.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/toast.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/rewards/check_enable_status.hpp"
#include "game/rewards/daily_reward_new.hpp"
#include "game/rewards/deduction_money.hpp"
#include "game/rewards/reward_countdown.hpp"

namespace sky {
namespace {

// Values of other types are dropped, so comparing the result with a whole map catches an
// unexpected integer key as well as a missing one, but says nothing about text written beside it.
std::map<std::string, int> ints(const PreferenceStore& s) {
  std::map<std::string, int> out;
  for (const auto& [k, v] : s.values())
    if (const auto* i = std::get_if<int32_t>(&v)) out[k] = *i;
  return out;
}

TEST(DailyRewardTable, EachDayGrantsItsRewardAndText) {
  struct Row {
    int day;
    std::map<std::string, int> writes;
    const char* text;
  };
  // Day 6 has its own test below because its writes depend on the stored mode. Days 7 and 8 lie
  // past the last reward: an empty text and an empty map mean that no integer was written.
  const Row rows[] = {
      {0, {{"score", 1000}}, "You Got 1000 Coins"},
      {1, {{"jet2", 1}}, "27C Stryker Has Been Unlocked"},
      {2, {{"score", 5000}}, "You Got 5000 Coins"},
      {3, {{"jet4", 1}}, "Mirage 2000C Has Been Unlocked"},
      {4, {{"score", 25000}}, "You Got 25000 Coins"},
      {5, {{"score", 5000}, {"jet8", 1}}, "KR84 + 5000 Coins Has Been Unlocked"},
      {7, {}, ""},
      {8, {}, ""},
  };
  // A fresh store per row matters because the maps are compared whole: jet2 from day 1 would
  // otherwise still be there when day 2 expects nothing but the score.
  for (const Row& r : rows) {
    PreferenceStore s;
    EXPECT_EQ(DailyRewardNew::grant_day(s, r.day), r.text) << "day " << r.day;
    EXPECT_EQ(ints(s), r.writes) << "day " << r.day;
  }
}

// With the hangar's names the texts name the aircraft the keys open, and the sixth day, whose
// aircraft is past the hangar's eight, says only the coins it pays; the keys are the same.
TEST(DailyRewardTable, AircraftDaysNameTheHangarsAircraft) {
  const std::vector<std::string> hangar = {"Hornet", "Kestrel", "Warden", "Viper", "Mantis", "Typhoon", "Falcon", "Raptor"};
  struct Row {
    int day;
    std::vector<std::string> names;
    std::map<std::string, int> writes;
    const char* text;
  };
  const Row rows[] = {
      {1, hangar, {{"jet2", 1}}, "Warden Has Been Unlocked"},
      {3, hangar, {{"jet4", 1}}, "Mantis Has Been Unlocked"},
      {5, hangar, {{"score", 5000}, {"jet8", 1}}, "You Got 5000 Coins"},
      {5, {"A", "B", "C", "D", "E", "F", "G", "H", "Ninth"}, {{"score", 5000}, {"jet8", 1}}, "Ninth + 5000 Coins Has Been Unlocked"},
      {3, {"Hornet", "Kestrel"}, {{"jet4", 1}}, "Mirage 2000C Has Been Unlocked"},
      {0, hangar, {{"score", 1000}}, "You Got 1000 Coins"},
  };
  for (const Row& r : rows) {
    PreferenceStore s;
    EXPECT_EQ(DailyRewardNew::grant_day(s, r.day, r.names), r.text) << "day " << r.day;
    EXPECT_EQ(ints(s), r.writes) << "day " << r.day;
  }
}

// Whichever mode the menu last showed, the seventh day opens all 24 levels and no key past them.
TEST(DailyRewardTable, SeventhDayOpensEveryAircraftAndEveryLevelInAnyMode) {
  for (int mode : {0, 8, 16}) {
    PreferenceStore s;
    keys::mode.set(s, mode);
    EXPECT_EQ(DailyRewardNew::grant_day(s, 6), "Everything Has Been Unlocked");
    for (int j = 0; j <= 11; ++j) EXPECT_EQ(s.get_int(jet_key(j)), 1) << j;
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(s.get_int(level_key(k)), 1) << "mode " << mode << " level " << k;
    EXPECT_FALSE(s.has_key("25")) << mode;
  }
}

// Negative days are raised to 0, but there is no matching upper limit: 9 comes back unchanged, so
// callers must cope with days beyond the table.
TEST(DailyRewardTable, ANegativeStoredDayReadsAsTheFirst) {
  PreferenceStore s;
  keys::RewardDay.set(s, -4);
  EXPECT_EQ(DailyRewardNew::reward_day(s), 0);
  keys::RewardDay.set(s, 9);
  EXPECT_EQ(DailyRewardNew::reward_day(s), 9);
}

// Hours are not wrapped at 24 and no part is padded: 83107 s gives 23:5:7 and 172799 s gives
// 47:59:59. A negative span, where the wait is already over, shows as zeros.
TEST(RewardCountdown, WaitTextShowsTheWholeSpanInHours) {
  EXPECT_EQ(reward_countdown::wait_text(23 * 3600 + 5 * 60 + 7), "Wait For Reward \n23:5:7");
  EXPECT_EQ(reward_countdown::wait_text(47 * 3600 + 59 * 60 + 59), "Wait For Reward \n47:59:59");
  EXPECT_EQ(reward_countdown::wait_text(-5), "Wait For Reward \n0:0:0");
}

TEST(CoinLadder, EachStoredStateOpensItsStep) {
  struct Row {
    std::vector<int> taken;  // ladder amounts already collected
    // One entry per ladder button, holding the index of the child to show: 2 for a step that is
    // passed, 0 for the one open now, 1 for those still ahead. With 1000 taken, that gives 2, 0,
    // 1, 1.
    std::vector<int> shown;
  };
  const Row rows[] = {
      {{}, {0, 1, 1, 1}},
      {{1000}, {2, 0, 1, 1}},
      {{1000, 1500}, {2, 2, 0, 1}},
      {{1000, 1500, 2500}, {2, 2, 2, 0}},
      {{1000, 1500, 2500, 10000}, {2, 2, 2, 2}},
      // Steps taken out of order (a store edited by hand): the later rows win, as they apply last.
      {{10000}, {2, 2, 2, 2}},
      {{1500}, {2, 2, 0, 1}},
  };
  for (const Row& r : rows) {
    PreferenceStore s;
    for (int amount : r.taken) s.set_int(rewarded_shop_key(amount), 1);
    EXPECT_EQ(checkENableStatus::shown_children(s), r.shown) << r.taken.size() << " steps taken";
  }
}

TEST(CoinLadder, TheButtonsShowOnlyTheirStatesChild) {
  World w;
  GameObject& root = w.create_object("Ladder");
  // The root stays inactive while its buttons are built and the flag is stored, so the ladder
  // first becomes active with all it reads in place.
  root.set_active(false);
  auto& ladder = root.add<checkENableStatus>();
  for (int i = 0; i < 4; ++i) {
    GameObject& b = w.create_object("Step", &root);
    for (int c = 0; c < 3; ++c) w.create_object("State", &b);
    ladder.buttons.push_back(&b);
  }
  w.store().set_int(rewarded_shop_key(1000), 1);
  root.set_active(true);
  w.run_frame(1.0 / 60);
  // Taking 1000 puts the first button in state 2 and the second in state 0. Checking all three
  // children of a button also proves that the other two are hidden.
  const std::vector<int> expected = {2, 0, 1, 1};
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(ladder.buttons[i]->children()[c]->active_self(), c == expected[i]) << "step " << i << " child " << c;
}

TEST(DeductionMoney, ThePricesBuyTheirGoodsAndARefusalSaysWhy) {
  struct Row {
    const char* goods;
    int score, value;
    std::map<std::string, int> after;
    bool notice = false;  // "Not enough coins" on screen
  };
  const Row rows[] = {
      {"diamond", 10000, 4000, {{"score", 6000}, {"diamond", 5}}},
      {"diamond", 10000, 2000, {{"score", 8000}, {"diamond", 2}}},
      {"diamond", 10000, 1000, {{"score", 9000}, {"diamond", 1}}},
      {"bullets", 10000, 4000, {{"score", 6000}, {"Bullets", 1500}}},
      {"bullets", 10000, 2000, {{"score", 8000}, {"Bullets", 1000}}},
      {"bullets", 10000, 1000, {{"score", 9000}, {"Bullets", 500}}},
      {"missiles", 10000, 4000, {{"score", 6000}, {"Missiles", 3}}},
      {"missiles", 10000, 2000, {{"score", 8000}, {"Missiles", 2}}},
      {"missiles", 10000, 1000, {{"score", 9000}, {"Missiles", 1}}},
      // In this shop the price itself is enough.
      {"bullets", 2000, 2000, {{"score", 0}, {"Bullets", 1000}}},
      // Too few coins: nothing bought, the balance rewritten, and the notice says why.
      {"diamond", 3999, 4000, {{"score", 3999}}, true},
      {"missiles", 999, 1000, {{"score", 999}}, true},
      // A price the shop does not sell is no purchase the player asked for: no notice.
      {"bullets", 10000, 3000, {{"score", 10000}}},
      {"bullets", 10, 3000, {{"score", 10}}},
  };
  for (const Row& r : rows) {
    World w;
    auto& notice = w.create_object("Notice").add<Toast>();
    notice.game_object().set_active(false);
    auto& shop = w.create_object("Shop").add<DeductionMoney>();
    shop.isDiamond = std::string(r.goods) == "diamond";
    shop.isBullets = std::string(r.goods) == "bullets";
    shop.isMissiles = std::string(r.goods) == "missiles";
    keys::score.set(w.store(), r.score);
    shop.DeductCoin(r.value);
    const std::string where = std::string(r.goods) + " for " + std::to_string(r.value) + " with " + std::to_string(r.score);
    EXPECT_EQ(ints(w.store()), r.after) << where;
    EXPECT_EQ(notice.showing(), r.notice) << where;
  }
}

}  // namespace
}  // namespace sky
