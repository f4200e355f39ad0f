/*
 * Turns the player's input into flight commands, weapon fire and dodge rolls. Each frame on_update
 * runs the dodge cooldown, steers and fires through the FlightModel found in on_start, and then
 * samples the stick into dir, so stick steering works from the previous frame's sample. A dodge is
 * a routine that spins the graphic and pushes the body, followed by a second routine that eases
 * the graphic back to its rest rotation. Enabled controllers are also listed globally so that
 * other code can find the player.
 */
#include "game/aircraft/player_controller.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_names.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/store/preference_store.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/flight_view.hpp"
#include "game/aircraft/level_rules.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/value_lerp.hpp"

namespace sky {


namespace {
// Enabled controllers in the order they were enabled; a scene has one.
std::vector<PlayerController*>& enabled_controllers() {
  static std::vector<PlayerController*> v;
  return v;
}
}  // namespace

void PlayerController::bind(Binder<PlayerController>& b) {
  b.op("ChangeVieew", &PlayerController::ChangeVieew);
  b.op("AdjustSens", &PlayerController::AdjustSens);
  b.field("flight", &PlayerController::flight);
  b.field("View", &PlayerController::View);
  b.field("Active", &PlayerController::Active);
  b.field("SimpleControl", &PlayerController::SimpleControl);
  b.field("Acceleration", &PlayerController::Acceleration);
  b.field("AccelerationSensitivity", &PlayerController::AccelerationSensitivity);
  b.field("Sensitivity", &PlayerController::Sensitivity);
  b.field("dodgeRollSpeed", &PlayerController::dodgeRollSpeed);
  b.field("dodgeForce", &PlayerController::dodgeForce);
  b.field("dodgeTime", &PlayerController::dodgeTime);
  b.field("dodgeCooldown", &PlayerController::dodgeCooldown);
  b.field("dodgeTimer", &PlayerController::dodgeTimer);
  b.field("dodgeCool", &PlayerController::dodgeCool);
  b.field("time", &PlayerController::time);
  b.field("graphic", &PlayerController::graphic);
  b.field("startpos", &PlayerController::startpos);
  b.field("ShowHowto", &PlayerController::ShowHowto);
}

// The list spans all worlds, hence the world test. The earliest enabled controller wins, and its
// Active flag plays no part.
PlayerController* PlayerController::first_active(const World& w) {
  for (PlayerController* c : enabled_controllers())
    if (&c->world() == &w) return c;
  return nullptr;
}

void PlayerController::on_enable() { enabled_controllers().push_back(this); }

// The list holds raw pointers, so a controller has to leave it here; the erase keeps the others in
// enabling order.
void PlayerController::on_disable() {
  auto& v = enabled_controllers();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void PlayerController::on_start() {
  instance = this;
  rb = game_object().get<Rigidbody>();
  flight = game_object().get<FlightModel>();
  if (FlightModel* f = flight.get()) FlightModel::current = f;
  View = world().find_object_of_type<FlightView>();
  Sensitivity = 0.5f;
}

void PlayerController::on_destroy() {
  if (instance == this) instance = nullptr;
  // Destruction of this behaviour counts as losing the aircraft, except while quitting.
  if (!quitting_) LevelRules::report_player_lost();
}

void PlayerController::ChangeVieew() {
  if (FlightView* v = View.get()) v->SwitchCameras();
}

void PlayerController::AdjustSens(float newSens) {
  Sensitivity = newSens;
  keys::slider.set(world().store(), newSens);
}

void PlayerController::on_update() {
  // The member named time hides the inherited clock, so the clock is reached through
  // Behaviour::time().
  const float dt = Behaviour::time().delta_time();
  // The cooldown starts to run only once the roll is over, so rolls start at least about dodgeTime
  // + dodgeCooldown apart. It stands above the early return and therefore keeps running while the
  // controls are inactive.
  if (dodgeCool > 0 && dodgeTimer <= 0) dodgeCool -= dt;
  // The GUI skin only matters to an immediate-mode HUD pass; remember it was applied.
  skin_applied_ = (ShowHowto && !skin.empty()) ? skin.c_str() : nullptr;
  // steer_and_fire dereferences flight without a check and relies on this test.
  if (!flight || !Active) return;
  steer_and_fire();
  const InputLayer& in = world().input();
  dir = glm::vec2(in.get_axis(input_names::kMouseX) * Sensitivity, -(in.get_axis(input_names::kMouseY) * Sensitivity));
}

void PlayerController::steer_and_fire() {
  FlightModel& f = *flight;
  const InputLayer& in = world().input();
  const float dt = Behaviour::time().delta_time();
  f.SimpleSteering = SimpleControl;
  if (Acceleration) {
    const glm::vec3 tilt = in.acceleration();
    const float a = tilt.x * AccelerationSensitivity;
    f.HoldPitch = false;
    f.HoldYaw = false;
    f.HoldRoll = true;
    // Pitch is neutral at tilt.y = -0.3, not at zero: a tilt.y of 0.1 gives (0.1 + 0.3) * 0.5 =
    // 0.2 times the sensitivity.
    f.Steer({a, AccelerationSensitivity * ((tilt.y + 0.3f) * 0.5f)});
    f.YawCommand += a * dt * f.YawSpeed;
  } else {
    f.HoldPitch = true;
    f.HoldYaw = false;
    f.HoldRoll = true;
    // Limits the stick vector to length 1 so a diagonal push commands no more than a straight one:
    // (3, 4) becomes (0.6, 0.8), while shorter vectors pass unchanged.
    if (dir.x * dir.x + dir.y * dir.y > 1) dir /= std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // The minus on pitch undoes the one applied when dir was sampled. A full positive Y axis at
    // Sensitivity 0.5 gives dir.y = -0.5, and so a pitch command of +0.35 times
    // AccelerationSensitivity.
    f.Steer({dir.x * AccelerationSensitivity * 0.7f, dir.y * AccelerationSensitivity * -0.7f});
    // Adds to YawCommand instead of setting it, scaled by frame time, because the flight model
    // decays that value at every physics step.
    f.YawCommand += dt * (AccelerationSensitivity * dir.x * 0.3f) * f.YawSpeed;
  }
  if (in.get_button(input_names::kFire1))
    if (WeaponRack* w = f.Weapons) w->FireCurrent();
  // Focus follows the button: it is started on every frame the button is held and ended on every
  // frame it is not.
  if (in.get_button(input_names::kFire4)) {
    if (WeaponRack* w = f.Weapons) w->FireGun();
    if (ValueLerp* lerp = ValueLerp::instance) lerp->startFocus();
  } else if (ValueLerp* lerp = ValueLerp::instance) {
    lerp->EndFocus();
  }
  // Both timers must have run out, so a press during a roll or its cooldown is dropped, not
  // queued.
  if (in.get_button_down(input_names::kRoll) && dodgeTimer <= 0 && dodgeCool <= 0) {
    const float d = 2;
    Log::info("axis" + std::to_string(static_cast<int>(d)));
    start_routine(DodgeRoll(d));
  }
}

Routine PlayerController::DodgeRoll(float d) {
  Log::info("Rolling!");
  // Setting both timers first blocks another roll and holds the cooldown until this one ends.
  dodgeTimer = dodgeTime;
  dodgeCool = dodgeCooldown;
  while (dodgeTimer > 0) {
    const float dt = Behaviour::time().delta_time();
    dodgeTimer -= dt;
    // Only the graphic spins; the model's bank is untouched. Over the whole roll the turn adds up
    // to about d * dodgeRollSpeed * dodgeTime, whatever the frame rate.
    if (GameObject* g = graphic.get()) g->transform().rotate({-d * dodgeRollSpeed * dt, 0, 0}, Space::Self);
    if (rb) rb->add_force(transform().forward() * d * dodgeForce * dt, ForceMode::VelocityChange);
    if (FlightModel* f = flight.get()) f->YawCommand += dt * 0.4f * f->YawSpeed;
    co_await NextFrame{};
  }
  Log::info("Roll Over!");
  // The return routine counts up from this value, so it has to be zero before that routine starts.
  time = 0;
  start_routine(resetrotation());
}

Routine PlayerController::resetrotation() {
  Log::info("reset rotation jet");
  ++returns_running_;
  while (time < 10) {
    // Counts frames, not seconds: 10 / 0.0125 is about 800 frames, some 13 s at 60 frames per
    // second. The loop ends on this count, not on reaching the rest rotation.
    time += 0.0125f;
    GameObject* g = graphic.get();
    GameObject* rest = startpos.get();
    if (g && rest) {
      // At 60 frames per second this is 0.05, a twentieth of the remaining turn per frame. The cap
      // stops a long frame from overshooting. The rest rotation is read afresh each time, so a
      // moving startpos is followed.
      const float k = std::min(1.0f, Behaviour::time().delta_time() * 3);
      const glm::quat from = g->transform().rotation(), to = rest->transform().rotation();
      // Normalised interpolation along the shorter way round.
      const glm::quat target = glm::dot(from, to) < 0 ? -to : to;
      g->transform().set_rotation(glm::normalize(from * (1 - k) + target * k));
    }
    co_await NextFrame{};
  }
  --returns_running_;
}

}  // namespace sky
