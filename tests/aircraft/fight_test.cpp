/*
 * Plays whole fights between the spawned player aircraft and enemies, with physics on, and reads
 * the results from the level-play objects: kills, counter, coins, statistics and level end.
 * Weapons are fired through the input buttons, so the path from button to kill report is covered.
 * Enemies that must hold still have their flying and gunnery switched off. Most waits end on a
 * condition with a time limit, so a fight that stalls fails instead of hanging.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"
#include "game/aircraft/aircraft_factory.hpp"
#include "game/aircraft/ai_gunner.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/helicopter_ai_fly.hpp"
#include "game/aircraft/hittable.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "tests/aircraft/flight_test_world.hpp"

namespace sky {
namespace {

// The player hovers (forward speed 0) so that the geometry of the fight is fixed.
GameObject& hovering_player(test::FlightWorld& fw, glm::vec3 at) {
  auto& p = spawn_player_aircraft(fw.w, 0, nullptr);
  p.transform().set_position(at);
  p.get<FlightModel>()->ForwardSpeed = 0;
  // The body's velocity is cleared as well as the forward speed, so that no motion from spawning
  // carries the aircraft on.
  p.get<Rigidbody>()->set_velocity(glm::vec3(0));
  return p;
}

TEST(Fight, ThePlayersGunDestroysAnEnemyHelicopterWithExactlyOneKillReport) {
  test::FlightWorld fw;
  test::LevelObjects level(fw.w, 5);
  // A known starting balance lets the kill's pay be worked out below as a difference.
  fw.w.store().set_int("score", 1000);
  auto& player = hovering_player(fw, {0, 100, 0});
  auto& enemy = spawn_enemy(fw.w, EnemyKind::Helicopter, nullptr, {0, 100, 150}, 180);
  enemy.get<HelicopterAIFly>()->set_enabled(false);  // hold it in the gun's line
  enemy.get<AIGunner>()->set_enabled(false);
  // The enemy is destroyed during the test; the Ref then reads as empty, while the plain reference
  // must not be used any more.
  Ref<GameObject> enemy_ref = &enemy;
  fw.frames(2);

  fw.w.input().set_button("Fire4", true);
  ASSERT_TRUE(fw.run_until([&] { return !enemy_ref; }, 8)) << "the enemy survived 8 s of fire";
  fw.seconds(1);  // keep firing at the empty air: nothing more is counted
  fw.w.input().set_button("Fire4", false);
  fw.frames(2);

  EXPECT_EQ(level.level->totalKills, 1);
  // The counter shows what is left of the quota: 5 - 1 = 4.
  EXPECT_EQ(level.counter->text, "4");
  EXPECT_EQ(level.stats->KillEnemyCount, 1);
  // The statistics subscribed before the coin display did, yet they come after it on the kill
  // path: the balance they show already holds the kill's coins.
  EXPECT_EQ(level.stats->myscore, fw.w.store().get_int("score"));
  // The pay varies from kill to kill, so a range is checked: a balance of 1150 would mean 150
  // paid.
  const int paid = fw.w.store().get_int("score") - 1000;
  EXPECT_GE(paid, 100);
  EXPECT_LE(paid, 199);
  // One kill of a quota of 5 must not end the level.
  EXPECT_FALSE(level.flow->isOver);
  EXPECT_TRUE(player.alive());
  EXPECT_GT(player.get<WeaponRack>()->launcher(0)->shots_fired(), 5);
}

TEST(Fight, PlayerRoundsHitGroundTargetsOnceAndLeaveOtherSidesAircraftAlone) {
  test::FlightWorld fw;
  test::LevelObjects level(fw.w, 5);
  hovering_player(fw, {0, 20, 0});
  auto& tank = spawn_enemy(fw.w, EnemyKind::Tank, nullptr, {0, 18, 120}, 0);
  // Sits on the tank beside its own behaviours and counts both routes by which a round could be
  // reported: as a hit and as a physics contact.
  struct HitLog : Hittable {
    int bullets = 0, contacts = 0;
    // A hit may come without a round, so the pointer is tested before its tag; the bool adds 1 or
    // 0.
    void take_hit(const Hit& h) override { bullets += h.round && h.round->compare_tag("Bullet"); }
    void on_collision_enter(const Collision& c) override { contacts += c.other->compare_tag("Bullet"); }
  };
  auto& hits = tank.add<HitLog>();
  fw.frames(2);
  fw.w.input().set_button("Fire4", true);
  fw.seconds(1);
  EXPECT_GT(hits.bullets, 0) << "the level's target behaviour hears the player's rounds";
  EXPECT_EQ(hits.contacts, 0) << "a round's hit is delivered once, not again as a contact";
  EXPECT_EQ(level.level->totalKills, 0) << "a ground target counts its own kills";
}

TEST(Fight, AnEnemyJetShootsThePlayerDownWhichEndsTheLevelThroughGameOverOnce) {
  test::FlightWorld fw;
  test::LevelObjects level(fw.w, 5);
  auto& player = hovering_player(fw, {0, 150, 0});
  // Few hit points keep the fight short; the jet still has to find and hit the aircraft by itself.
  player.get<DamageManager>()->HP = 40;
  Ref<GameObject> player_ref = &player;
  spawn_enemy(fw.w, EnemyKind::Jet, nullptr, {0, 160, 900}, 180);
  fw.frames(2);
  ASSERT_TRUE(fw.run_until([&] { return !player_ref; }, 90)) << "the jet never brought the player down";
  EXPECT_TRUE(level.level->isComp);
  EXPECT_TRUE(level.flow->isOver);
  EXPECT_EQ(level.level->totalKills, 0) << "losing the player's aircraft is no kill";
  // Leaves time for a second failure report, which the count of exactly one would expose.
  fw.seconds(6);
  EXPECT_EQ(fw.events_starting("level_failed_"), 1);
}

TEST(Fight, TheHealthBarAndStatisticFollowThePlayersHitPoints) {
  test::FlightWorld fw;
  test::LevelObjects level(fw.w, 1);
  auto& bar = fw.w.create_object("Health");
  bar.set_tag("HealthBar");
  auto& img = bar.add<Image>();
  auto& player = hovering_player(fw, {0, 100, 0});
  auto* dm = player.get<DamageManager>();
  // Both values are set by hand so the shares are exact: 150 / 200 fills the bar to 0.75, and the
  // statistic shows the same share as 75.
  dm->totalhealth = 200;
  dm->HP = 150;
  fw.frames(2);
  EXPECT_FLOAT_EQ(img.fill_amount, 0.75f);
  EXPECT_FLOAT_EQ(level.stats->health, 75);
  dm->ApplyDamage(50, nullptr, false);
  dm->ApplyDamage(500, nullptr, true);  // the player's own side does not hurt it
  fw.frames(1);
  EXPECT_FLOAT_EQ(img.fill_amount, 0.5f);
  // 150 - 50 = 100, and the 500 took nothing off; 100 / 200 gives the bar's 0.5.
  EXPECT_EQ(dm->HP, 100);
}

TEST(Fight, AHomingMissileLocksOnTurnsAndBlastsAnEnemy) {
  test::FlightWorld fw;
  test::LevelObjects level(fw.w, 5);
  fw.w.store().set_int("levelNo1Tut", 1);
  auto& player = hovering_player(fw, {0, 100, 0});
  // Off the nose but inside the lock cone: a straight shot would miss.
  auto& enemy = spawn_enemy(fw.w, EnemyKind::Helicopter, nullptr, {40, 100, 300}, 0);
  enemy.get<HelicopterAIFly>()->set_enabled(false);
  enemy.get<AIGunner>()->set_enabled(false);
  Ref<GameObject> enemy_ref = &enemy;
  fw.frames(2);
  WeaponLauncher* missiles = player.get<WeaponRack>()->launcher(1);
  ASSERT_TRUE(missiles);
  // The lock needs time to form, so it is checked before the trigger is pulled; the enemy lies
  // about 7.6 degrees off the nose (40 across, 300 ahead).
  fw.seconds(1.5);
  EXPECT_EQ(missiles->target.get(), &enemy);
  fw.w.input().set_button("Fire1", true);
  ASSERT_TRUE(fw.run_until([&] { return !enemy_ref; }, 10));
  EXPECT_EQ(level.level->totalKills, 1);
}

}  // namespace
}  // namespace sky
