#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "engine/core/log.hpp"
#include "tests/campaign/campaign_player.hpp"

namespace sky::test {
namespace {

// The whole campaign as a new player plays it, in order from a fresh store: every level won
// within three tries with the aircraft the coins paid for. SKY_CAMPAIGN_LAST stops at an earlier
// level while tuning; SKY_CAMPAIGN_SEED plays another run of the game's randomness (default 1).
constexpr int kLastLevel = 24;

TEST(Campaign, ANewPlayerWinsEachLevelInOrderWithTheAircraftTheCoinsBuy) {
  Log::set_enabled(false);
  const char* last_env = std::getenv("SKY_CAMPAIGN_LAST");
  const int last = last_env ? std::atoi(last_env) : kLastLevel;
  const char* seed_env = std::getenv("SKY_CAMPAIGN_SEED");
  CampaignPlayer player(seed_env ? static_cast<uint32_t>(std::strtoul(seed_env, nullptr, 10)) : 1);
  const std::vector<CampaignRow> rows = player.play(last, 3, &std::cout);
  Log::set_enabled(true);
  std::ostringstream table;
  CampaignPlayer::print_table(table, rows);
  std::cout << table.str();
  ASSERT_EQ(player.fault(), "");
  ASSERT_EQ(static_cast<int>(rows.size()), last);
  for (const CampaignRow& r : rows) {
    EXPECT_TRUE(r.won) << "level " << r.level;
    EXPECT_LE(r.tries, 3) << "level " << r.level;
    EXPECT_GE(r.coins_after + r.ammo_coins, r.coins_before + 500L * r.level) << "level " << r.level << ": the payout went missing";
    // A mode's first level is won with most of the aircraft left.
    if ((r.level - 1) % 8 == 0) {
      EXPECT_GT(r.hp * 2, r.hp_max) << "level " << r.level;
    }
  }
  // The coins of each mode buy a better aircraft before the next mode's first level.
  for (int mode = 0; (mode + 1) * 8 < last; ++mode) {
    bool bought = false;
    for (const CampaignPlayer::Purchase& b : player.bought()) bought = bought || (b.before_level > mode * 8 + 1 && b.before_level <= mode * 8 + 9);
    EXPECT_TRUE(bought) << "nothing bought with the coins of mode " << mode + 1;
  }
}

}  // namespace
}  // namespace sky::test
