#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.hpp"
#include "game/aircraft/projectile.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "tests/aircraft/flight_test_world.hpp"

namespace sky {
namespace {

// A body the enemy or the shooter flies with: none, one moved by its transform, or one flown by
// physics at a velocity.
struct Body {
  enum Kind { None, Kinematic, Dynamic } kind = None;
  glm::vec3 velocity{0.0f};
};

void add_body(GameObject& o, Body body) {
  if (body.kind == Body::None) return;
  auto& rb = o.add<Rigidbody>();
  rb.is_kinematic = body.kind == Body::Kinematic;
  rb.set_velocity(body.velocity);
}

// Where one round of a gun at the origin, facing +Z, goes with a single enemy at `enemy`: its
// velocity, the shooter's velocity included.
glm::vec3 shot_velocity(glm::vec3 enemy, float cone, float radius, Body enemy_body = {}, Body own_body = {}) {
  test::FlightWorld fw{false};
  auto& aircraft = fw.w.create_object("Aircraft");
  add_body(aircraft, own_body);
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
  add_body(e, enemy_body);
  fw.seconds(0.2);  // past the first fire interval
  gun.Shoot();
  fw.w.settle_new_objects();
  Projectile* p = fw.w.find_object_of_type<Projectile>();
  return p ? p->velocity : glm::vec3(0.0f);
}

glm::vec3 shot_direction(glm::vec3 enemy, float cone, float radius) {
  const glm::vec3 v = shot_velocity(enemy, cone, radius);
  return glm::length(v) > 0 ? glm::normalize(v) : v;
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

// The round and the enemy, both flying straight on from the shot: how near they come.
float closest_pass(glm::vec3 round_velocity, glm::vec3 enemy, glm::vec3 enemy_velocity) {
  const glm::vec3 rel_pos = enemy, rel_vel = enemy_velocity - round_velocity;
  const float t = std::max(0.0f, -glm::dot(rel_pos, rel_vel) / glm::dot(rel_vel, rel_vel));
  return glm::length(rel_pos + rel_vel * t);
}

TEST(AimAssist, SendsTheRoundWhereAnAircraftFlyingByPhysicsWillBe) {
  struct Case {
    const char* what;
    glm::vec3 enemy;
    Body enemy_body, own_body;
    float within;  // metres the round passes the enemy by, at most
  };
  const glm::vec3 across{70, 0, 0};
  const Case cases[] = {
      {"a jet crossing at 300 m", {0, 0, 300}, {Body::Dynamic, across}, {}, 1},
      {"a jet crossing at 300 m, shot from an aircraft flying at 40 m/s", {0, 0, 300}, {Body::Dynamic, across},
       {Body::Dynamic, {0, 0, 40}}, 1},
      {"a jet flying the same course alongside", {20, 0, 150}, {Body::Dynamic, {0, 0, 40}}, {Body::Dynamic, {0, 0, 40}}, 1},
  };
  for (const Case& c : cases) {
    const glm::vec3 v = shot_velocity(c.enemy, 8, 8, c.enemy_body, c.own_body);
    ASSERT_GT(glm::length(v), 1.0f) << c.what << ": no round";
    EXPECT_LT(closest_pass(v, c.enemy, c.enemy_body.velocity), c.within) << c.what;
  }
  // A helicopter moved by its transform has no velocity to go by: the round goes where it is.
  const glm::vec3 v = shot_velocity({0, 0, 300}, 8, 8, {Body::Kinematic, across});
  EXPECT_GT(glm::dot(glm::normalize(v), glm::vec3(0, 0, 1)), 0.9999f);
}

}  // namespace
}  // namespace sky
