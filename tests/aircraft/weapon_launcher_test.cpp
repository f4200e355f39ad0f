/*
 * Checks how a launcher's magazine, reserve and stored stock move together as frames run, and how
 * a rack picks which launcher fires. A test builds a launcher under an aircraft, sets its fields
 * and the preference store, then steps the world so that the launcher reads them. A restricted
 * launcher mirrors its reserve in the store, while an unrestricted one keeps the reserve to
 * itself. The order matters: a stock, mark or restriction meant for the start of a level has to be
 * in place before the launcher's first frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/audio_source.hpp"
#include "engine/store/preference_store.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "tests/aircraft/flight_test_world.hpp"

namespace sky {
namespace {

struct LauncherFixture : ::testing::Test {
  // Declared before `store`, which is bound to this world's store during construction.
  test::FlightWorld fw{false};
  PreferenceStore& store = fw.w.store();
  WeaponRack* rack = nullptr;
  Text* text = nullptr;

  LauncherFixture() {
    auto& aircraft = fw.w.create_object("Aircraft");
    rack = &aircraft.add<WeaponRack>();
    text = &fw.w.create_object("AmmoText").add<Text>();
  }
  // Returns before any frame has run, so the caller can still change fields that the launcher
  // reads in its first frame.
  WeaponLauncher& minigun(int magazine, int reserve) {
    auto& o = fw.w.create_object("Gun", &rack->game_object());
    auto& l = o.add<WeaponLauncher>();
    l.Ammo = magazine;
    l.AmmoMax = reserve;
    l.isAmmoRestrict = true;
    l.Minigun = true;
    l.ShowAmmo = text;
    l.ReloadTime = 1;
    l.SoundReloading = "click";
    l.SoundReloaded = "coin";
    // The push order is the launcher's index in the rack, which CurrentLauncher selects by.
    rack->Launchers.push_back(&l);
    fw.w.settle_new_objects();
    return l;
  }
  // Empties the magazine and lets one whole reload run.
  void empty_and_reload(WeaponLauncher& l) {
    // The 1.2 s stepped here outlast the 1 s ReloadTime that minigun() sets, so the reload is
    // finished on return.
    l.Ammo = 0;
    fw.seconds(1.2, 0.05);
  }
};

TEST_F(LauncherFixture, AFreshInstallSeedsTheStockFromTheSceneReserveInTheFirstFrame) {
  auto& gun = minigun(25, 300);
  fw.w.settle_new_objects();
  // Settling the object alone writes nothing; the stock appears with the first frame.
  EXPECT_FALSE(store.has_key("Bullets"));
  fw.frames(1, 0.05);
  EXPECT_EQ(store.get_int("Bullets"), 300);
  EXPECT_EQ(gun.TemporaryAmmo, 25);
  EXPECT_EQ(gun.TemporaryMaxAmmo, 300);
  EXPECT_EQ(text->text, "Ammo :25/300");
}

TEST_F(LauncherFixture, AStockInTheStoreBecomesTheReserve) {
  store.set_int("Bullets", 120);
  auto& gun = minigun(25, 300);
  fw.frames(1, 0.05);
  EXPECT_EQ(gun.AmmoMax, 120);
  EXPECT_EQ(text->text, "Ammo :25/120");
}

// The stock rules of the player's launchers, for the gun ("Bullets", a 25-round magazine, a
// scene reserve of 300) and the missiles ("Missiles", 2 in the magazine, 16 in reserve): the
// store as a level finds it, whole reloads after emptying the magazine, then perhaps stock
// bought or granted and one more reload.
struct StockCase {
  const char* what;
  bool missiles;
  std::optional<int> stored;  // the stock as the level starts; none: a fresh install
  int reloads;
  int bought;  // added to the stock after those reloads (0: nothing), then one more reload
  // Expected at the end of the case. The reserve and the stock agree in every row because a
  // restricted launcher keeps them in step.
  int ammo, reserve, stock;
  bool marked_empty;
};

TEST_F(LauncherFixture, TheStockRules) {
  // For example, a stock of 10 gives 10 rounds on the first reload and none on the second; buying
  // 500 then fills 25 and leaves 475. A reserve of 0 does not set the mark by itself: the stock of
  // 10 is unmarked after one reload and marked only after the second finds nothing.
  const StockCase cases[] = {
      {"a fresh install seeds the stock from the scene reserve", false, std::nullopt, 0, 0, 25, 300, 300, false},
      {"a reload takes a magazine from the seeded stock", false, std::nullopt, 1, 0, 25, 275, 275, false},
      {"a stock in the store becomes the reserve", false, 120, 1, 0, 25, 95, 95, false},
      {"a used-up stock of 0 stays 0", false, 0, 1, 0, 0, 0, 0, true},
      {"used-up missiles stay used up in the next level", true, 0, 1, 0, 0, 0, 0, true},
      {"a short reserve fills the magazine with what is left", false, 10, 1, 0, 10, 0, 0, false},
      {"the reload after that finds the stock used up", false, 10, 2, 0, 0, 0, 0, true},
      {"an overdrawn stock from a save reads as used up", false, -50, 1, 0, 0, 0, 0, true},
      {"stock bought after running dry fills the next reload", false, 10, 2, 500, 25, 475, 475, false},
      {"missiles bought after running dry fill the next reload", true, 1, 2, 3, 2, 1, 1, false},
      {"stock granted to a launcher that starts used up", false, 0, 1, 1000, 25, 975, 975, false},
  };
  for (const StockCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own world and store, so no stock or mark carries over from the row
    // before.
    test::FlightWorld world{false};
    PreferenceStore& s = world.w.store();
    const char* stock_key = c.missiles ? "Missiles" : "Bullets";
    const char* mark_key = c.missiles ? "ammomaxzeronow" : "MiniGunaxzeronow";
    if (c.stored) s.set_int(stock_key, *c.stored);
    auto& aircraft = world.w.create_object("Aircraft");
    auto& rack = aircraft.add<WeaponRack>();
    Text& text = world.w.create_object("AmmoText").add<Text>();
    auto& l = world.w.create_object("Launcher", &aircraft).add<WeaponLauncher>();
    l.Ammo = c.missiles ? 2 : 25;
    l.AmmoMax = c.missiles ? 16 : 300;
    l.isAmmoRestrict = true;
    (c.missiles ? l.MissilePlane : l.Minigun) = true;
    l.ShowAmmo = &text;
    rack.Launchers.push_back(&l);
    world.w.settle_new_objects();
    world.frames(1, 0.05);
    auto reload = [&] {
      l.Ammo = 0;
      world.seconds(1.2, 0.05);
    };
    for (int i = 0; i < c.reloads; ++i) reload();
    if (c.bought) {
      // Only the store changes, not AmmoMax, so the launcher has to pick up the new stock from
      // there for the next reload.
      s.set_int(stock_key, s.get_int(stock_key) + c.bought);
      reload();
    }
    EXPECT_EQ(l.Ammo, c.ammo);
    EXPECT_EQ(l.AmmoMax, c.reserve);
    EXPECT_EQ(s.get_int(stock_key), c.stock);
    EXPECT_EQ(s.get_int(mark_key) == 1, c.marked_empty);
    EXPECT_EQ(l.mymaxAmo, c.marked_empty ? 0 : 1) << "the guard follows the stock";
    EXPECT_EQ(text.text, "Ammo :" + std::to_string(c.ammo) + "/" + std::to_string(c.reserve));
  }
}

TEST_F(LauncherFixture, TheMissileLaunchersEmptyMarkClearsTheMiniguns) {
  store.set_int("MiniGunaxzeronow", 1);
  store.set_int("ammomaxzeronow", 1);
  // A stored 0 differs from a missing key: it replaces the scene reserve of 10 instead of being
  // seeded from it.
  store.set_int("Missiles", 0);
  auto& o = fw.w.create_object("Missiles", &rack->game_object());
  auto& missiles = o.add<WeaponLauncher>();
  missiles.isAmmoRestrict = true;
  missiles.MissilePlane = true;
  missiles.Ammo = 2;
  missiles.AmmoMax = 10;
  fw.w.settle_new_objects();
  fw.frames(1, 0.05);
  EXPECT_EQ(store.get_int("MiniGunaxzeronow"), 0);
  EXPECT_EQ(store.get_int("showshowandar"), 1);
  EXPECT_EQ(missiles.AmmoMax, 0) << "the used-up stock is not seeded again";
}

TEST_F(LauncherFixture, WithoutTheRestrictionTheReserveIsTheLaunchersOwnAndNothingIsStored) {
  auto& gun = minigun(5, 40);
  // Must come before the first frame, which would otherwise seed "Bullets" with the reserve of 40.
  gun.isAmmoRestrict = false;
  fw.frames(1, 0.05);
  empty_and_reload(gun);
  EXPECT_EQ(gun.Ammo, 5);
  EXPECT_EQ(gun.AmmoMax, 35);
  EXPECT_FALSE(store.has_key("Bullets"));
  EXPECT_FALSE(store.has_key("MiniGunaxzeronow"));
}

TEST_F(LauncherFixture, EndlessAmmunitionNeverEmptiesTheMagazineSoNoReloadStarts) {
  auto& gun = minigun(0, 0);
  gun.isAmmoRestrict = false;
  gun.InfinityAmmo = true;
  gun.FireRate = 0.05f;
  fw.frames(1, 0.05);
  // Shots and frames are both 0.05 s apart, right at the fire interval, so the test asks for more
  // than 10 shots rather than all 40.
  for (int i = 0; i < 40; ++i) {
    gun.Shoot();
    fw.frames(1, 0.05);
  }
  EXPECT_GT(gun.shots_fired(), 10);
  // The magazine is held at 1 instead of 0, so the empty state that starts a reload is not
  // reached.
  EXPECT_EQ(gun.Ammo, 1);
  EXPECT_FALSE(gun.Reloading);
}

TEST_F(LauncherFixture, ShotsKeepTheFireIntervalAndAnEmptyMagazineFiresNothing) {
  auto& gun = minigun(3, 0);
  gun.isAmmoRestrict = false;
  gun.FireRate = 0.2f;
  fw.seconds(0.5, 0.05);
  gun.Shoot();
  gun.Shoot();  // same moment: inside the interval
  EXPECT_EQ(gun.shots_fired(), 1);
  EXPECT_EQ(gun.Ammo, 2);
  // 0.25 s is longer than the 0.2 s interval, so one of the next two shots goes off and the other
  // is held back.
  fw.seconds(0.25, 0.05);
  gun.Shoot();
  gun.Shoot();
  EXPECT_EQ(gun.shots_fired(), 2);
  fw.seconds(0.25, 0.05);
  gun.Shoot();
  EXPECT_EQ(gun.Ammo, 0);
  fw.seconds(0.25, 0.05);
  // The interval has passed again, so only the empty magazine can stop this shot; with a reserve
  // of 0 nothing refills it.
  gun.Shoot();
  EXPECT_EQ(gun.shots_fired(), 3);
}

TEST_F(LauncherFixture, ManualReloadRefillsTheMagazineAndTakesWhatWasInItFromTheReserve) {
  auto& gun = minigun(25, 100);
  gun.isAmmoRestrict = false;
  fw.frames(1, 0.05);
  gun.Ammo = 10;
  gun.Reload();
  EXPECT_EQ(gun.Ammo, 25);
  // The reserve pays the 10 rounds that were still loaded, not the 15 added: 100 - 10 = 90.
  EXPECT_EQ(gun.AmmoMax, 90);
}

TEST_F(LauncherFixture, TheRackFiresTheCurrentLauncherAndTheGunOnlyWhenTheIndexIsValid) {
  auto& gun = minigun(10, 0);
  auto& second = minigun(10, 0);
  gun.isAmmoRestrict = second.isAmmoRestrict = false;
  gun.Minigun = second.Minigun = false;
  fw.seconds(0.5, 0.05);
  // Index 1 is `second`, while FireGun fires index 0, so each launcher shoots once.
  rack->CurrentLauncher = 1;
  rack->FireCurrent();
  rack->FireGun();
  EXPECT_EQ(second.shots_fired(), 1);
  EXPECT_EQ(gun.shots_fired(), 1);
  // With two launchers, 5 is out of range, and it silences FireGun as well as FireCurrent.
  rack->CurrentLauncher = 5;
  fw.seconds(0.5, 0.05);
  rack->FireCurrent();
  rack->FireGun();
  EXPECT_EQ(gun.shots_fired(), 1);
  EXPECT_EQ(second.shots_fired(), 1);
}

TEST_F(LauncherFixture, TheLockOnMarkIsRemovedUntilTheFirstLevelTutorialIsDone) {
  auto& gun = minigun(1, 0);
  fw.frames(1);
  EXPECT_EQ(gun.TargetLockedTexture, "");
  store.set_int("levelNo1Tut", 1);
  // A new launcher is needed because the first has already lost its texture.
  auto& later = minigun(1, 0);
  fw.frames(1);
  EXPECT_EQ(later.TargetLockedTexture, "lock_on");
}

}  // namespace
}  // namespace sky
