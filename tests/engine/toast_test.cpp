/*
 * Follows a notice from Toast::post to its disappearance: texts and picture filled in, fade, and
 * the log line that stands in when no notice exists. NoticeWorld wires a Toast to its headline,
 * detail and icon; the tests post with only the world in hand, step frames and read those widgets
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toast.hpp"

namespace sky {
namespace {

struct NoticeWorld {
  World w;
  Toast* toast = nullptr;
  Text* headline = nullptr;
  Text* detail = nullptr;
  Image* icon = nullptr;

  NoticeWorld() {
    GameObject& box = w.create_object("Notice");
    box.add<Image>();
    toast = &box.add<Toast>();
    headline = &w.create_object("Headline", &box).add<Text>();
    detail = &w.create_object("Detail", &box).add<Text>();
    icon = &w.create_object("Icon", &box).add<Image>();
    toast->headline = headline;
    toast->detail = detail;
    toast->icon = icon;
    // Hidden before the first frame, so each test's post starts from an inactive box.
    box.set_active(false);
    w.run_frame(1.0 / 60);
  }
  void seconds(double s) {
    // Runs whole frames until s is reached, so it can overshoot by a frame; the tests leave
    // margins of 0.1 s or more for that.
    for (double t = 0; t < s; t += 1.0 / 60) w.run_frame(1.0 / 60);
  }
};

TEST(Toast, ANoticeShowsItsTextsAndRunsOutInRealTimeEvenWhilePaused) {
  NoticeWorld n;
  n.w.time().set_time_scale(0);  // a paused level's shop
  Toast::post(n.w, "Not enough coins", "2000 coins needed", "coin");
  EXPECT_TRUE(n.toast->showing());
  EXPECT_EQ(n.headline->text, "Not enough coins");
  EXPECT_EQ(n.detail->text, "2000 coins needed");
  EXPECT_EQ(n.icon->sprite, "coin");
  // Stops 0.1 s short of the fade. The next 0.2 s ends about 0.1 s into it and a further 0.3 s
  // about 0.4 s in, so kFadeSeconds has to lie between those two.
  n.seconds(Toast::kShowSeconds - Toast::kFadeSeconds - 0.1);
  EXPECT_TRUE(n.toast->showing());
  EXPECT_EQ(n.headline->color.a, 1.0f);
  n.seconds(0.2);
  EXPECT_TRUE(n.toast->showing()) << "fading out";
  EXPECT_LT(n.headline->color.a, 1.0f);
  n.seconds(0.3);
  EXPECT_FALSE(n.toast->showing());
  EXPECT_FALSE(n.toast->game_object().active_self());
}

TEST(Toast, ANewerNoticeReplacesTheOneUpAndStartsItsTimeAfresh) {
  NoticeWorld n;
  Toast::post(n.w, "Level 3 is locked", "Win 2 more levels", "lock");
  n.seconds(Toast::kShowSeconds - 0.2);
  Toast::post(n.w, "Could not open the link", "", "");
  EXPECT_EQ(n.headline->text, "Could not open the link");
  EXPECT_EQ(n.detail->text, "");
  EXPECT_FALSE(n.icon->game_object().active_self()) << "no picture named: none shown";
  EXPECT_EQ(n.headline->color.a, 1.0f) << "a faded notice comes back whole";
  // The first notice would have ended 0.8 s ago by now; still showing proves the time was
  // restarted.
  n.seconds(1.0);
  EXPECT_TRUE(n.toast->showing());
}

TEST(Toast, WithNoNoticeOnTheScreenTheLineIsOnlyLogged) {
  World w;
  std::vector<std::string> lines;
  Log::set_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
  Toast::post(w, "Not enough coins", "1000 coins needed");
  // The sink holds lines by reference, so it is dropped before the ASSERT below can leave the test
  // early.
  Log::set_sink({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Not enough coins"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace sky
