#include "game/aircraft/enemy_jet_pilot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/level_rules.hpp"
#include "game/aircraft/player_controller.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"

namespace sky {

namespace {
float wrap180(float d) {
  d = std::fmod(d + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}
}  // namespace

void EnemyJetPilot::bind(Binder<EnemyJetPilot>& b) {
  b.field("attacking", &EnemyJetPilot::attacking);
  b.field("firing", &EnemyJetPilot::firing);
  b.field("KeepDistance", &EnemyJetPilot::KeepDistance);
  b.field("FireDistance", &EnemyJetPilot::FireDistance);
  b.field("FireCone", &EnemyJetPilot::FireCone);
}

void EnemyJetPilot::on_start() {
  // Jets of one level start their bursts out of step with each other.
  burst_clock_ = world().random_range(0.0f, BurstTime + BurstPause);
}

void EnemyJetPilot::on_update() {
  FlightModel* flight = game_object().get<FlightModel>();
  if (!flight) return;
  const float dt = time().delta_time();
  since_start_ += dt;
  firing = false;
  PlayerController* player = PlayerController::first_active(world());
  const bool over = LevelRules::level_settled();
  if (!player || over) {
    attacking = false;
    flight->ForwardSpeed = CruiseSpeed;
    flight->set_autopilot(0, 0);
    return;
  }
  const Transform& me = transform();
  const glm::vec3 pos = me.position();
  const Transform& pt = player->transform();
  glm::vec3 aim = pt.position();
  const float dist = glm::length(aim - pos);
  if (Rigidbody* prb = player->game_object().get<Rigidbody>()) {
    // Lead the target by the time a round takes to get there (about 600 m/s).
    aim += prb->velocity() * std::min(1.5f, dist / 600.0f);
  }

  if (break_left_ > 0) {
    break_left_ -= dt;
    if (dist > BreakDistance) break_left_ = 0;
  } else if (dist < KeepDistance) {
    break_left_ = BreakTime;
  }
  attacking = break_left_ <= 0;

  glm::vec3 want = aim - pos;
  if (!attacking) {
    // Away from the player and upward, then come round again.
    want = pos - pt.position();
    want.y = glm::length(glm::vec2(want.x, want.z)) * 0.12f;
  }
  const float horizontal = glm::length(glm::vec2(want.x, want.z));
  const float want_heading = glm::degrees(std::atan2(want.x, want.z));
  const float want_pitch = glm::degrees(std::atan2(want.y, std::max(horizontal, 1e-3f)));
  const float err = wrap180(want_heading - flight->heading_degrees());
  flight->set_autopilot(std::clamp(err * 1.5f, -flight->MaxBank, flight->MaxBank), want_pitch);
  // Full speed to close in from afar and to get away after a pass (a helicopter that follows
  // gets a few seconds at the tail, then the jet turns and comes back head-on).
  flight->ForwardSpeed = !attacking || dist > 300 ? AttackSpeed : CruiseSpeed;

  burst_clock_ = std::fmod(burst_clock_ + dt, BurstTime + BurstPause);
  const glm::vec3 to_player = pt.position() - pos;
  const bool in_cone = dist > 1e-3f && glm::dot(to_player / dist, me.forward()) >= std::cos(glm::radians(FireCone));
  if (attacking && in_cone && dist < FireDistance && burst_clock_ < BurstTime && since_start_ >= FirstShotDelay) {
    firing = true;
    if (WeaponRack* rack = flight->Weapons) {
      // Inside the cone the rounds go where the player will be, as a helicopter's gunner aims;
      // fired along the nose they would spray past a helicopter at any range.
      if (WeaponLauncher* gun = rack->launcher(0)) gun->aim_at(aim);
      rack->FireGun();
    }
  }
}

}  // namespace sky
