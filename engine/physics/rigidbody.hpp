#pragma once
// A physics body on an object. Dynamic bodies are moved by the simulation (forces, gravity,
// contacts) and write their pose back to the transform after each step; kinematic bodies follow
// their transform and push dynamic ones. The state lives here, so the game reads and writes it
// without knowing the backend; the backend takes it before a step and gives it back after.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

enum class ForceMode {
  Force,           // newtons, spread over the next step
  Acceleration,    // metres per second squared over the next step, whatever the mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // metres per second, at once, whatever the mass
};

class Rigidbody : public Behaviour {
 public:
  static constexpr const char* kClassName = "Rigidbody";

  float mass = 1;
  bool is_kinematic = false;
  bool use_gravity = true;
  // Contacts never turn the body (aircraft steer their own attitude).
  bool freeze_rotation = false;
  float drag = 0;            // linear damping, per second
  float angular_drag = 0.05f;
  // Bit masks: two bodies meet only when each one's group is in the other's mask. Bodies that
  // never meet form no pair at all, so a crowd of them costs nothing in contact handling.
  // (Kinematic bodies never meet each other either: neither would give way.)
  std::uint32_t collision_group = 1;
  std::uint32_t collision_mask = ~0u;
  // The group of every collider without a body (the ground, the sea, buildings, triggers): a
  // body whose mask leaves it out goes through them unheard.
  static constexpr std::uint32_t kFixedGroup = 1u << 31;

  glm::vec3 velocity() const { return velocity_; }
  void set_velocity(glm::vec3 v) { velocity_ = v; }
  glm::vec3 angular_velocity() const { return angular_velocity_; }  // radians per second
  void set_angular_velocity(glm::vec3 w) { angular_velocity_ = w; }

  void add_force(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void add_torque(glm::vec3 torque);
  // Pushes the body away from `centre` with `power` falling off linearly to nothing at `radius`;
  // the push is aimed from a point `upward_modifier` below the centre, so it also lifts. Bodies
  // at or beyond the radius are not pushed.
  void add_explosion_force(float power, glm::vec3 centre, float radius, float upward_modifier = 0,
                           ForceMode mode = ForceMode::Force);

  // Backend side: the forces gathered since the last step (newtons, newton-metres), cleared
  // once a step has used them.
  glm::vec3 pending_force() const { return pending_force_; }
  glm::vec3 pending_torque() const { return pending_torque_; }
  void clear_pending() { pending_force_ = pending_torque_ = glm::vec3(0.0f); }

  void on_enable() override;
  void on_disable() override;

 private:
  glm::vec3 velocity_{0.0f}, angular_velocity_{0.0f};
  glm::vec3 pending_force_{0.0f}, pending_torque_{0.0f};
};

}  // namespace sky
