#pragma once
// The arcade flight of every aircraft: the stick sets roll and pitch rates, bank turns the
// heading, the aircraft always flies along its nose at `ForwardSpeed` (no stall), and it is
// held between a floor above the ground or sea and a ceiling. Players and AI pilots steer it
// through the same calls.
#include <glm/vec2.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class Rigidbody;
class WeaponRack;

class FlightModel : public Behaviour {
 public:
  static constexpr const char* kClassName = "FlightModel";
  // The player's flight model (the throttle and the level setup read it); cleared with it.
  static FlightModel* current;

  // Largest stick command per axis, and degrees per second at that command.
  float RollLimit = 1, PitchLimit = 1;
  float RollSpeed = 90, PitchSpeed = 45;
  // Yaw-rate factor: callers scale what they add to YawCommand by it.
  float YawSpeed = 40;
  // Turn command in degrees per second of heading; decays toward zero every physics step.
  float YawCommand = 0;
  // Heading degrees per second gained at 90 degrees of bank.
  float BankTurnRate = 45;
  float MaxBank = 70, MaxPitch = 55;
  // How fast a held axis returns to level, per second.
  float LevelSpeed = 2.5f;
  float ForwardSpeed = 40;
  // How quickly the body's velocity takes the facing again after a push, per second.
  float VelocityResponse = 3;
  float MinAltitude = 8, MaxAltitude = 650;

  bool SimpleSteering = false;
  bool HoldPitch = false, HoldYaw = false, HoldRoll = false;

  WeaponRack* Weapons = nullptr;

  static void bind(Binder<FlightModel>& b);

  // Stick vector (x roll, y pitch), once per frame.
  void Steer(glm::vec2 input);
  // A full roll of the aircraft over about a second; bound to a scene control if one wants it.
  void Flip();

  // An AI pilot flies by attitude: bank and pitch move toward these at the roll and pitch
  // speeds, and the stick rates are ignored, until it lets go.
  void set_autopilot(float bank_target, float pitch_target);
  void release_autopilot() { autopilot_ = false; }

  float bank_degrees() const { return bank_; }    // right wing down is positive
  float pitch_degrees() const { return pitch_; }  // nose up is positive
  float heading_degrees() const { return heading_; }
  float roll_rate() const { return roll_rate_; }
  float pitch_rate() const { return pitch_rate_; }
  // Puts the attitude in step with the transform (after the level places the aircraft).
  void sync_attitude();
  // The height the aircraft may not sink below at (x, z): ground or sea plus MinAltitude.
  float floor_at(float x, float z) const;

  void on_created() override;
  void on_start() override;
  void on_fixed_update() override;
  void on_destroy() override;

 private:
  bool physics_driven() const;

  float bank_ = 0, pitch_ = 0, heading_ = 0;
  float roll_rate_ = 0, pitch_rate_ = 0;
  float roll_input_ = 0, pitch_input_ = 0;  // last Steer, normalised to -1..1
  float flip_left_ = 0;                      // degrees of the running flip still to turn
  bool autopilot_ = false;
  float bank_target_ = 0, pitch_target_ = 0;
  glm::quat last_rotation_{1, 0, 0, 0};  // what this model last set, to notice outside turns
  bool have_rotation_ = false;
  glm::vec3 velocity_{0.0f};  // used when no physics body carries the velocity
  Rigidbody* rb_ = nullptr;
};

}  // namespace sky
