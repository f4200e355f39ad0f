/*
 * Fires one round per case in a fresh world without physics and compares its direction with either
 * the line to the enemy or straight ahead. The cases separate the two ways a target qualifies, by
 * angle and by distance from the line of fire.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/aircraft/projectile.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "tests/aircraft/flight_test_world.hpp"

namespace sky {
namespace {

// Where one round of a gun at the origin, facing +Z, goes with a single enemy at `enemy`.
glm::vec3 shot_direction(glm::vec3 enemy, float cone, float radius) {
  test::FlightWorld fw{false};
  auto& aircraft = fw.w.create_object("Aircraft");
  auto& rack = aircraft.add<WeaponRack>();
  auto& gun = fw.w.create_object("Gun", &aircraft).add<WeaponLauncher>();
  gun.Ammo = 10;
  gun.Spread = 0;
  gun.Range = 700;
  gun.AimAssist = cone;
  gun.AimAssistRadius = radius;
  rack.Launchers.push_back(&gun);
  auto& e = fw.w.create_object("Enemy");
  e.set_tag("Enemy");
  e.transform().set_position(enemy);
  fw.seconds(0.2);  // past the first fire interval
  gun.Shoot();
  // The round was created by the shot, so it is settled before the search by type.
  fw.w.settle_new_objects();
  Projectile* p = fw.w.find_object_of_type<Projectile>();
  // Zero stands for no round; a real direction has length 1, which the caller's 0.5 check tells
  // apart.
  if (!p) return glm::vec3(0.0f);
  return glm::normalize(p->velocity);
}

TEST(AimAssist, DrawsTheShotOntoATargetInTheConeOrCloseToTheLineOfFire) {
  struct Case {
    const char* what;
    glm::vec3 enemy;
    float radius;
    bool drawn;
  };
  const Case cases[] = {
      {"far, 5.7 degrees off the nose: inside the cone", {40, 0, 400}, 8, true},
      {"close, 14 degrees off but 5 m from the line", {5, 0, 20}, 8, true},
      {"close, 12 m from the line", {12, 0, 20}, 8, false},
      {"close, 5 m from the line, no radius", {5, 0, 20}, 0, false},
      {"beside and behind", {5, 0, -3}, 8, false},
      {"in the cone but out of range", {0, 20, 900}, 8, false},
  };
  for (const Case& c : cases) {
    const glm::vec3 dir = shot_direction(c.enemy, 8, c.radius);
    ASSERT_GT(glm::length(dir), 0.5f) << c.what << ": no round";
    const glm::vec3 want = c.drawn ? glm::normalize(c.enemy) : glm::vec3(0, 0, 1);
    // A dot of 0.9999 allows about 0.8 degrees, well under the 5.7 degrees of the smallest drawn
    // case.
    EXPECT_GT(glm::dot(dir, want), 0.9999f) << c.what;
  }
}

}  // namespace
}  // namespace sky
