/*
 * Advances its clocks each frame, then fires the rack's first launcher during the burst part of
 * the cycle if the player passes the range and cone checks.
 */
#include "game/aircraft/ai_gunner.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/aircraft/level_rules.hpp"
#include "game/aircraft/player_controller.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"

namespace sky {

void AIGunner::bind(Binder<AIGunner>& b) {
  b.field("firing", &AIGunner::firing);
  b.field("Range", &AIGunner::Range);
}

// A random phase keeps gunners that start together from firing in step.
void AIGunner::on_start() { burst_clock_ = world().random_range(0.0f, BurstTime + BurstPause); }

void AIGunner::on_update() {
  firing = false;
  const float dt = time().delta_time();
  since_start_ += dt;
  burst_clock_ = std::fmod(burst_clock_ + dt, BurstTime + BurstPause);
  if (LevelRules::level_settled()) return;
  PlayerController* player = PlayerController::first_active(world());
  WeaponRack* rack = game_object().get<WeaponRack>();
  WeaponLauncher* gun = rack ? rack->launcher(0) : nullptr;
  if (!player || !gun || since_start_ < FirstShotDelay) return;
  const glm::vec3 pos = transform().position();
  glm::vec3 aim = player->transform().position();
  const float dist = glm::length(aim - pos);
  // The lower bound protects the division by dist below.
  if (dist > Range || dist < 1e-3f) return;
  // The default Cone of 180 gives a limit of -1, which lets practically every direction through.
  if (glm::dot((aim - pos) / dist, transform().forward()) < std::cos(glm::radians(Cone))) return;
  // Leads by the flight time: 200 units at a projectile speed of 400 adds half a second of
  // velocity.
  if (Rigidbody* prb = player->game_object().get<Rigidbody>())
    aim += prb->velocity() * (dist / std::max(1.0f, gun->ProjectileSpeed));
  gun->aim_at(aim);
  if (burst_clock_ < BurstTime) {
    firing = true;
    rack->FireGun();
  }
}

}  // namespace sky
