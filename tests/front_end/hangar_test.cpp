/*
 * Drives the aircraft hangar of the main menu through its public methods and checks the stored
 * choice, the visible objects and the displayed values. A helper opens the menu, enters play mode
 * and returns the hangar component; any preference a test needs at startup must be stored before
 * that. Selecting an aircraft writes its index to the store and updates the models, thumbnails,
 * price and buttons together. Later tests cover the turntable's drag and idle motion and the coin
 * offer's payout.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/aircraft/aircraft_roster.hpp"
#include <cmath>

#include "engine/ui/button.hpp"
#include "game/front_end/hangar_turntable.hpp"
#include "game/front_end/jets_locking_unlocking.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

// Leaves the menu in play mode with one frame run. The returned reference belongs to m's world, so
// it mustn't be used after m is gone.
jetsLockingUnlocking& open_hangar(MenuWorld& m) {
  m.store().set_int("avatar1", 1);
  m.open_menu();
  MainMenuUI::instance->PLayMode();
  m.frames(1);
  return m.get<jetsLockingUnlocking>("jetsLockingUnlocking");
}

TEST(Hangar, BrowsingWrapsAsItAlwaysHasAndPicksTheBuyPictureByKind) {
  struct Step {
    int from;
    bool next;
    int to;
    const char* picture;
  };
  // Browsing is not symmetric: next from 7 wraps to 0, but previous from 0 lands on 6 and skips 7.
  // Indices 0 and 5 show the helicopter picture, while 6 and 7 show the jet.
  const Step steps[] = {{7, true, 0, "helicopter_icon"}, {0, false, 6, "jet_icon"}, {6, true, 7, "jet_icon"},
                        {5, true, 6, "jet_icon"},         {6, false, 5, "helicopter_icon"}};
  MenuWorld m;
  auto& j = open_hangar(m);
  for (const Step& s : steps) {
    // All steps share one world, so the starting aircraft is set explicitly and doesn't depend on
    // where the last step ended.
    j.PlayerIndexSet(s.from);
    s.next ? j.nextJet() : j.priviousJet();
    EXPECT_EQ(m.store().get_int("cureentJet"), s.to) << "from " << s.from;
    EXPECT_EQ(j.buyButton->sprite, s.picture) << "from " << s.from;
    // Checks all eight models, so one left visible from the previous step would be noticed as
    // well.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(j.Jets[i]->active_self(), i == s.to);
    // The thumbnail strip marks the aircraft on the stand.
    for (int i = 0; i < 8; ++i) {
      const std::string thumb = "Thumb" + std::to_string(i);
      GameObject* mark = m.w.find(thumb)->parent()->find_child(thumb + "Shown");
      ASSERT_NE(mark, nullptr) << thumb;
      EXPECT_EQ(mark->active_self(), i == s.to) << thumb << " with " << s.to << " on the stand";
    }
  }
}

TEST(Hangar, TheThumbnailOfTheAircraftShownIsFramedAllRoundUnderItsPicture) {
  MenuWorld m;
  auto& j = open_hangar(m);
  j.PlayerIndexSet(3);
  m.frames(1);
  GameObject* thumb = m.w.find("Thumb3");
  GameObject* frame = m.w.find("Thumb3Shown");
  ASSERT_TRUE(thumb && frame && frame->active_in_hierarchy());
  const Rect2 t = thumb->get<UiRect>()->canvas_rect(), f = frame->get<UiRect>()->canvas_rect();
  // Strict comparisons on all four edges, since a frame flush with one side would be hidden there
  // by the thumbnail.
  EXPECT_TRUE(f.min.x < t.min.x && f.min.y < t.min.y && f.max.x > t.max.x && f.max.y > t.max.y)
      << "the frame shows on every side of the thumbnail";
  // Drawn first, so the thumbnail's face, icon and lock stay whole on top of it.
  const auto& row = thumb->parent()->children();
  // Siblings are drawn in child order, so the frame must come before its thumbnail in the row.
  EXPECT_LT(std::find(row.begin(), row.end(), frame), std::find(row.begin(), row.end(), thumb));
}

TEST(Hangar, PricesNamesAndBarsComeFromTheRoster) {
  MenuWorld m;
  auto& j = open_hangar(m);
  const AircraftRoster& roster = AircraftRoster::current();
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(j.price[i], roster.player_aircraft(i).price);
    EXPECT_EQ(j.names[i], roster.player_aircraft(i).name);
    // The stats are fractions of a full bar: above 0, so that no bar is empty, and at most 1.
    for (float v : {j.health[i], j.efficiency[i], j.speed[i], j.radar[i]}) {
      EXPECT_GT(v, 0.0f);
      EXPECT_LE(v, 1.0f);
    }
  }
  j.PlayerIndexSet(3);
  EXPECT_EQ(j.priceText->text, std::to_string(roster.player_aircraft(3).price));
  EXPECT_EQ(j.nameText->text, roster.player_aircraft(3).name);
  // The bars move towards the shown aircraft's stats.
  const float before = j.healthSlider->value();
  m.frames(30);
  EXPECT_LT(std::abs(j.healthSlider->value() - j.health[3]), std::abs(before - j.health[3]));
}

// Tries one index above the range and one below it. Both are replaced by 0 in the store itself,
// and aircraft 0 comes up ready to play.
TEST(Hangar, AStoredAircraftIndexOutsideTheHangarShowsTheFirstAircraft) {
  for (int stored : {12, -3}) {
    MenuWorld m;
    auto& j = open_hangar(m);
    // The bad value is written after the menu has opened, so the two calls below repeat the
    // hangar's selection and display steps by hand.
    m.store().set_int("cureentJet", stored);
    j.initializeSelection();
    j.resetJets();
    EXPECT_EQ(m.store().get_int("cureentJet"), 0);
    EXPECT_TRUE(j.Jets[0]->active_self());
    EXPECT_TRUE(j.playButton->active_self());
    j.PlayerIndexSet(9);  // no such aircraft: nothing changes
    EXPECT_EQ(m.store().get_int("cureentJet"), 0);
  }
}

// Aircraft 4 is owned through jet4, so showing it moves currentPlayer from 0 to 4. Aircraft 5 is
// locked: currentPlayer stays at 4, and the price replaces the play button.
TEST(Hangar, TheOwnedAircraftShownIsTheOneToFlyAndALockedOneLeavesTheChoiceAlone) {
  MenuWorld m;
  // Stored before the menu opens, so that ownership is in place when the hangar is set up.
  m.store().set_int("jet4", 1);
  m.store().set_int("currentPlayer", 6);  // the menu resets it to 0 at every start
  auto& j = open_hangar(m);
  EXPECT_EQ(m.store().get_int("currentPlayer"), 0);
  j.PlayerIndexSet(4);
  EXPECT_EQ(m.store().get_int("currentPlayer"), 4);
  EXPECT_FALSE(j.ImageLocking[4]->active_self());
  j.PlayerIndexSet(5);
  EXPECT_EQ(m.store().get_int("currentPlayer"), 4);
  EXPECT_FALSE(j.playButton->active_self());
  EXPECT_TRUE(j.priceTextObj->active_self());
}

}  // namespace
}  // namespace sky::test

namespace sky::test {
namespace {

TEST(Hangar, DraggingAcrossTheStandTurnsTheAircraftAndLettingGoLeavesItTurningSlowly) {
  MenuWorld m;
  open_hangar(m);
  auto& turn = m.get<HangarTurntable>("HangarTurntable");
  Button& pad = *turn.trackPad;
  const float start = turn.heading;
  // The pad's flag and the pointer state are set by hand, as no router takes part here. The frame
  // run at x 400 gives the drag its starting point, so the move to 500 counts as 100 pixels.
  pad.pressed = true;
  m.w.input().set_pointer_down(true);
  m.w.input().set_pointer_position({400, 300});
  m.frames(1);
  m.w.input().set_pointer_position({500, 300});
  m.frames(1);
  // The heading wraps at 360, so the expected sum is wrapped too; otherwise a start near the end
  // of the circle would miss.
  EXPECT_NEAR(turn.heading, std::fmod(start + 100 * turn.degreesPerPixel, 360.0f), 0.01f);
  pad.pressed = false;
  m.w.input().set_pointer_down(false);
  const float held = turn.heading;
  // Sixty frames make about one second, so the heading should advance by one second's idle turn;
  // the wider tolerance absorbs the easing or rounding in between.
  m.frames(60);
  EXPECT_NEAR(turn.heading, std::fmod(held + turn.idleDegreesPerSecond, 360.0f), 0.5f);
}

// Starting from 40 coins, the payout of 500 must give exactly 540, so a reward paid twice would
// show.
TEST(FreeCoins, AWatchedVideoPaysFiveHundredAndClosesTheOffer) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.store().set_int("score", 40);
  m.open_menu();
  MainMenuUI::instance->freecoinBtn();
  m.w.find("FreeCoinWatch")->get<Button>()->click();
  // Runs 360 frames, about six seconds, so that the video can finish before the payout is checked.
  m.frames(60 * 6);
  EXPECT_EQ(m.store().get_int("score"), 540);
  EXPECT_FALSE(MainMenuUI::instance->FreeCoinPanel->active_self());
}

}  // namespace
}  // namespace sky::test
