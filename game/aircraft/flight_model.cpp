/*
 * Turns stick or autopilot commands into an aircraft's motion, one physics step at a time. Steer
 * eases the stick rates and set_autopilot stores targets; on_fixed_update applies one or the other
 * to bank, pitch and heading, writes the rotation, then pulls the velocity toward the nose. The
 * attitude is kept in bank_, pitch_ and heading_, not read from the transform each step, so
 * sync_attitude has to reload it after an outside turn. A live physics body carries the motion;
 * without one the position is moved here.
 */
#include "game/aircraft/flight_model.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/aircraft/ground_clearance.hpp"
#include "game/aircraft/weapon_rack.hpp"

namespace sky {

FlightModel* FlightModel::current = nullptr;

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Maps an angle into -180 up to but not including 180: 350 gives -10. fmod keeps the sign of its
// input, so a negative remainder needs the extra 360: -190 gives 170.
float wrap180(float d) {
  d = std::fmod(d + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}
float move_toward(float from, float to, float max_step) {
  if (std::abs(to - from) <= max_step) return to;
  return from + (to > from ? max_step : -max_step);
}
}  // namespace

void FlightModel::bind(Binder<FlightModel>& b) {
  b.op("Flip", &FlightModel::Flip);
  b.field("ForwardSpeed", &FlightModel::ForwardSpeed);
  b.field("YawCommand", &FlightModel::YawCommand);
  b.field("YawSpeed", &FlightModel::YawSpeed);
  b.field("SimpleSteering", &FlightModel::SimpleSteering);
  b.field("HoldPitch", &FlightModel::HoldPitch);
  b.field("HoldYaw", &FlightModel::HoldYaw);
  b.field("HoldRoll", &FlightModel::HoldRoll);
  b.field("Weapons", &FlightModel::Weapons);
  b.field_fn("bank", [](FlightModel& f) { return f.bank_degrees(); });
  b.field_fn("pitch", [](FlightModel& f) { return f.pitch_degrees(); });
  b.field_fn("heading", [](FlightModel& f) { return f.heading_degrees(); });
}

void FlightModel::on_created() { sync_attitude(); }

void FlightModel::on_start() {
  rb_ = game_object().get<Rigidbody>();
  if (!Weapons) Weapons = game_object().get_in_children<WeaponRack>();
  sync_attitude();
  velocity_ = transform().forward() * ForwardSpeed;
  // A body that is already moving keeps its velocity.
  if (rb_ && glm::length(rb_->velocity()) < 1e-3f) rb_->set_velocity(velocity_);
}

void FlightModel::on_destroy() {
  if (current == this) current = nullptr;
}

// The Euler x and z are negated to make nose up and right wing down positive; on_fixed_update
// negates them back when it writes the rotation.
void FlightModel::sync_attitude() {
  const glm::vec3 e = transform().euler_angles();
  pitch_ = -wrap180(e.x);
  heading_ = e.y;
  bank_ = -wrap180(e.z);
  last_rotation_ = transform().rotation();
  have_rotation_ = true;
}

void FlightModel::Steer(glm::vec2 input) {
  const float k = clamp01(time().delta_time());
  const float x = std::clamp(input.x, -RollLimit, RollLimit);
  const float y = std::clamp(input.y, -PitchLimit, PitchLimit);
  // The rate closes a fraction dt of the gap per call: from rest, full stick and a 0.02 s frame
  // give 90 * 0.02 = 1.8 degrees per second.
  roll_rate_ += (x * RollSpeed - roll_rate_) * k;
  pitch_rate_ += (y * PitchSpeed - pitch_rate_) * k;
  roll_input_ = RollLimit > 0 ? x / RollLimit : 0;
  pitch_input_ = PitchLimit > 0 ? y / PitchLimit : 0;
}

void FlightModel::Flip() {
  if (flip_left_ <= 0) flip_left_ = 360;
}

void FlightModel::set_autopilot(float bank_target, float pitch_target) {
  autopilot_ = true;
  bank_target_ = std::clamp(bank_target, -MaxBank, MaxBank);
  pitch_target_ = std::clamp(pitch_target, -MaxPitch, MaxPitch);
}

float FlightModel::floor_at(float x, float z) const { return ground_height(world(), x, z) + MinAltitude; }

bool FlightModel::physics_driven() const {
  return rb_ && !rb_->is_kinematic && rb_->is_active_and_enabled() && world().physics();
}

void FlightModel::on_fixed_update() {
  const float dt = time().delta_time();
  // The floor and ceiling limits below divide by dt.
  if (dt <= 0) return;
  // The level (or a respawn) may have turned the aircraft: fly on from where it now points,
  // at the speed it had.
  if (!have_rotation_ || transform().rotation() != last_rotation_) {
    sync_attitude();
    const float speed = glm::length(rb_ ? rb_->velocity() : velocity_);
    velocity_ = transform().forward() * speed;
    if (rb_) rb_->set_velocity(velocity_);
  }

  if (autopilot_) {
    bank_ = move_toward(bank_, bank_target_, RollSpeed * dt);
    pitch_ = move_toward(pitch_, pitch_target_, PitchSpeed * dt);
  } else {
    bank_ += roll_rate_ * dt;
    pitch_ += pitch_rate_ * dt;
    if (SimpleSteering) {
      const float k = clamp01(LevelSpeed * dt);
      // Levelling fades out as the stick is pushed: none at full stick, all of k at centre. With
      // LevelSpeed 2.5 and a 0.02 s step, k is 0.05, so a bank of 40 loses 2 degrees.
      if (HoldRoll) bank_ -= bank_ * k * (1 - std::abs(roll_input_));
      if (HoldPitch) pitch_ -= pitch_ * k * (1 - std::abs(pitch_input_));
      if (HoldYaw) YawCommand -= YawCommand * k;
    }
  }
  // A flip wraps the bank instead of clamping it, since MaxBank would stop the roll partway.
  if (flip_left_ > 0) {
    const float turn = std::min(flip_left_, 360.0f * dt);
    bank_ = wrap180(bank_ + turn);
    flip_left_ -= turn;
  } else {
    bank_ = std::clamp(bank_, -MaxBank, MaxBank);
  }

  const glm::vec3 pos = transform().position();
  const float floor = floor_at(pos.x, pos.z);
  // Near the floor or the ceiling the nose comes level so the aircraft skims instead of sticking.
  const float level = clamp01(LevelSpeed * dt);
  if (pos.y <= floor + 1 && pitch_ < 0) pitch_ -= pitch_ * level;
  if (pos.y >= MaxAltitude - 1 && pitch_ > 0) pitch_ -= pitch_ * level;
  pitch_ = std::clamp(pitch_, -MaxPitch, MaxPitch);

  // At 30 degrees of bank the turn adds 45 * 0.5 = 22.5 degrees per second.
  heading_ += (YawCommand + BankTurnRate * std::sin(glm::radians(bank_))) * dt;
  heading_ = std::fmod(heading_, 360.0f);
  if (heading_ < 0) heading_ += 360.0f;
  YawCommand -= YawCommand * clamp01(dt);

  transform().set_rotation(quat_from_euler_zxy({-pitch_, heading_, -bank_}));
  // Read back through the same getter the next step compares with, so only an outside turn
  // differs.
  last_rotation_ = transform().rotation();

  const glm::vec3 desired = transform().forward() * ForwardSpeed;
  glm::vec3 v = rb_ ? rb_->velocity() : velocity_;
  v += (desired - v) * clamp01(VelocityResponse * dt);
  const float next_y = pos.y + v.y * dt;
  // Below the floor (placed inside a hill) it climbs out at a bounded rate, never a jump.
  constexpr float kMaxClimb = 60;
  // Above the floor, this sinks exactly onto it. From 2 below with a 0.02 s step it would need 100
  // per second and gets 60, unless it already climbs faster.
  if (next_y < floor) v.y = std::min((floor - pos.y) / dt, std::max(kMaxClimb, v.y));
  else if (next_y > MaxAltitude) v.y = std::max((MaxAltitude - pos.y) / dt, -kMaxClimb);

  if (physics_driven()) {
    rb_->set_velocity(v);
    return;
  }
  // The next step reads the velocity from the body whenever there is one, even if the body does
  // not drive the motion.
  if (rb_) rb_->set_velocity(v);
  velocity_ = v;
  transform().set_position(pos + v * dt);
}

}  // namespace sky
