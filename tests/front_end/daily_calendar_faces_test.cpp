// The calendar's aircraft days show the aircraft their keys open, as the hangar names them.
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/daily_reward_new.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

TEST(DailyCalendarFaces, AircraftDaysShowTheHangarsAircraftAndTheSixthDayItsCoins) {
  MenuWorld m;
  // With this key unset the menu opens on the pilot's creation instead of home.
  m.store().set_int("avatar1", 1);
  m.open_menu();
  auto& daily = m.get<DailyRewardNew>("DailyRewardNew");
  daily.game_object().set_active(true);
  m.frames(1);
  struct Face {
    int day;
    const char* caption;
    const char* picture;
  };
  // Both aircraft days share one icon, so only the caption tells the Warden from the Mantis; day
  // 2, for example, is read from Day2Prize and Day2Picture.
  for (const Face f : {Face{2, "WARDEN", "helicopter_icon"}, {4, "MANTIS", "helicopter_icon"}, {6, "5000", "coin"},
                       {1, "1000", "coin"}, {7, "EVERYTHING", "trophy"}}) {
    const std::string n = "Day" + std::to_string(f.day);
    const GameObject* prize = m.w.find(n + "Prize");
    const GameObject* picture = m.w.find(n + "Picture");
    // A missing object ends the whole test here, before the null pointer is read below.
    ASSERT_NE(prize, nullptr) << n;
    ASSERT_NE(picture, nullptr) << n;
    EXPECT_EQ(prize->get<Text>()->text, f.caption) << n;
    EXPECT_EQ(picture->get<Image>()->sprite, f.picture) << n;
  }
  ASSERT_GT(daily.aircraftNames.size(), 4u);
  // The list holds the name in mixed case, while day 2's face shows it in capitals.
  EXPECT_EQ(daily.aircraftNames[2], "Warden");
}

}  // namespace
}  // namespace sky::test
