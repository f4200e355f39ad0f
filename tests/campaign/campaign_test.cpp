#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "engine/core/log.hpp"
#include "tests/campaign/campaign_player.hpp"

namespace sky::test {
namespace {

// The levels a new player is shown to win in order, from a fresh store, each within three
// tries, with the aircraft the coins paid for. Level 22 onwards is still being balanced (the
// pilot is worn down there by the second flight of jets).
// SKY_CAMPAIGN_LAST plays to another level while tuning.
constexpr int kWonInOrderUpTo = 21;

TEST(Campaign, ANewPlayerWinsEachLevelInOrderWithTheAircraftTheCoinsBuy) {
  Log::set_enabled(false);
  const char* last_env = std::getenv("SKY_CAMPAIGN_LAST");
  const int last = last_env ? std::atoi(last_env) : kWonInOrderUpTo;
  CampaignPlayer player;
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
    EXPECT_GE(r.coins_after, r.coins_before + 500L * r.level) << "level " << r.level << ": the payout went missing";
    // A mode's first level is won with most of the aircraft left.
    if ((r.level - 1) % 8 == 0) EXPECT_GT(r.hp * 2, r.hp_max) << "level " << r.level;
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
