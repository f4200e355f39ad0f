/*
 * Runs WeaponLauncher and WeaponRack through real frames and checks that the magazine (Ammo), the
 * reserve (AmmoMax), the preference store and the ammo text agree. With isAmmoRestrict set, the
 * reserve is tied to a stored stock, under "Bullets" for the minigun and "Missiles" for the
 * missile launcher, and further keys mark that stock as empty. A launcher meets the store in its
 * first frame, so tests set fields and keys before running one.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/store/preference_store.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "tests/aircraft/flight_test_world.hpp"

namespace sky {
namespace {

struct LauncherFixture : ::testing::Test {
  test::FlightWorld fw{false};
  // Bound to the world inside fw, so fw has to stay declared first.
  PreferenceStore& store = fw.w.store();
  WeaponRack* rack = nullptr;
  Text* text = nullptr;

  LauncherFixture() {
    auto& aircraft = fw.w.create_object("Aircraft");
    rack = &aircraft.add<WeaponRack>();
    text = &fw.w.create_object("AmmoText").add<Text>();
  }
  // The launcher comes back settled but before its first frame, so a caller can still change
  // fields such as isAmmoRestrict and have them count from the start. Each call also appends to
  // the rack, which makes call order the launcher index.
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
    rack->Launchers.push_back(&l);
    fw.w.settle_new_objects();
    return l;
  }
  // Empties the magazine and lets one whole reload run.
  void empty_and_reload(WeaponLauncher& l) {
    // An empty magazine is what starts the reload. 1.2 s covers the 1 s ReloadTime with a few
    // frames to spare, yet is too short for a second reload.
    l.Ammo = 0;
    fw.seconds(1.2, 0.05);
  }
};

TEST_F(LauncherFixture, AFreshInstallSeedsTheStockFromTheSceneReserveInTheFirstFrame) {
  auto& gun = minigun(25, 300);
  fw.w.settle_new_objects();
  // Settling alone writes nothing; the key appears only once a frame has run.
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

TEST_F(LauncherFixture, ASmallReserveFillsTheMagazineGoesNegativeThenMarksTheStockEmpty) {
  store.set_int("Bullets", 10);
  auto& gun = minigun(25, 300);
  fw.frames(1, 0.05);
  AudioSource* sound = gun.game_object().get<AudioSource>();
  empty_and_reload(gun);
  // The refill is a full magazine whatever the reserve holds, so 10 - 25 leaves -15, and that
  // value is stored too.
  EXPECT_EQ(gun.Ammo, 25);
  EXPECT_EQ(gun.AmmoMax, -15);
  EXPECT_EQ(store.get_int("Bullets"), -15);
  EXPECT_EQ(sound->one_shot_count(), 2) << "reloading and reloaded sounds";

  // This reload starts with the reserve already below zero, so it loads nothing, sets the mymaxAmo
  // guard to 0 and writes the empty mark.
  empty_and_reload(gun);
  EXPECT_EQ(gun.Ammo, 0) << "the magazine stays empty";
  EXPECT_EQ(gun.mymaxAmo, 0);
  EXPECT_EQ(store.get_int("MiniGunaxzeronow"), 1);
  EXPECT_EQ(store.get_int("Bullets"), -15) << "the stock key keeps its value";
  fw.frames(1, 0.05);
  EXPECT_EQ(gun.AmmoMax, 0) << "held at 0 while the stock is marked empty";
  EXPECT_EQ(store.get_int("showshowandar1"), 1);
  EXPECT_EQ(text->text, "Ammo :0/0");

  // Bought ammunition does not reach this launcher: its guard stays 0 until a new scene.
  store.set_int("Bullets", 500);
  fw.frames(2, 0.05);
  EXPECT_EQ(gun.AmmoMax, 0);
  fw.seconds(2, 0.05);
  EXPECT_EQ(gun.Ammo, 0) << "every reload attempt ends empty again";
}

TEST_F(LauncherFixture, TheMissileLaunchersEmptyMarkClearsTheMiniguns) {
  store.set_int("MiniGunaxzeronow", 1);
  store.set_int("ammomaxzeronow", 1);
  auto& o = fw.w.create_object("Missiles", &rack->game_object());
  auto& missiles = o.add<WeaponLauncher>();
  missiles.isAmmoRestrict = true;
  missiles.MissilePlane = true;
  missiles.Ammo = 2;
  missiles.AmmoMax = 10;
  // Puts the launcher straight into the emptied state, so a single frame shows both the seeding of
  // the stock and the guard pulling the reserve to 0.
  missiles.mymaxAmo = 0;
  fw.w.settle_new_objects();
  fw.frames(1, 0.05);
  EXPECT_EQ(store.get_int("MiniGunaxzeronow"), 0);
  EXPECT_EQ(store.get_int("showshowandar"), 1);
  EXPECT_EQ(missiles.AmmoMax, 0);
  EXPECT_EQ(store.get_int("Missiles"), 10) << "seeded before the guard held the reserve";
}

TEST_F(LauncherFixture, WithoutTheRestrictionTheReserveIsTheLaunchersOwnAndNothingIsStored) {
  auto& gun = minigun(5, 40);
  // Must be cleared before the first frame, which would otherwise seed "Bullets" with 40.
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
  for (int i = 0; i < 40; ++i) {
    gun.Shoot();
    fw.frames(1, 0.05);
  }
  // 40 frames of 0.05 s are 2 s; the loose bound keeps the test independent of how the frame steps
  // line up with the fire interval.
  EXPECT_GT(gun.shots_fired(), 10);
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
  // 0.25 s is just past the 0.2 s interval, so one of the next two calls fires and the other falls
  // inside the new interval.
  fw.seconds(0.25, 0.05);
  gun.Shoot();
  gun.Shoot();
  EXPECT_EQ(gun.shots_fired(), 2);
  fw.seconds(0.25, 0.05);
  gun.Shoot();
  EXPECT_EQ(gun.Ammo, 0);
  // The interval has passed again, so only the empty magazine can hold back this shot.
  fw.seconds(0.25, 0.05);
  gun.Shoot();
  EXPECT_EQ(gun.shots_fired(), 3);
}

TEST_F(LauncherFixture, ManualReloadRefillsTheMagazineAndTakesWhatWasInItFromTheReserve) {
  auto& gun = minigun(25, 100);
  gun.isAmmoRestrict = false;
  fw.frames(1, 0.05);
  gun.Ammo = 10;
  gun.Reload();
  // The reserve drops by the 10 rounds still loaded, 100 - 10 = 90, and not by the 15 that were
  // added.
  EXPECT_EQ(gun.Ammo, 25);
  EXPECT_EQ(gun.AmmoMax, 90);
}

TEST_F(LauncherFixture, TheRackFiresTheCurrentLauncherAndTheGunOnlyWhenTheIndexIsValid) {
  auto& gun = minigun(10, 0);
  auto& second = minigun(10, 0);
  gun.isAmmoRestrict = second.isAmmoRestrict = false;
  gun.Minigun = second.Minigun = false;
  fw.seconds(0.5, 0.05);
  rack->CurrentLauncher = 1;
  rack->FireCurrent();
  rack->FireGun();
  EXPECT_EQ(second.shots_fired(), 1);
  EXPECT_EQ(gun.shots_fired(), 1);
  // With two launchers, 5 is out of range. Waiting half a second before firing rules out the fire
  // interval as the reason for silence, so the index alone stops both FireCurrent and FireGun.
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
  // The first gun has already lost its mark, so a launcher created after the key was set is needed
  // to show the mark being kept.
  auto& later = minigun(1, 0);
  fw.frames(1);
  EXPECT_EQ(later.TargetLockedTexture, "lock_on");
}

}  // namespace
}  // namespace sky
