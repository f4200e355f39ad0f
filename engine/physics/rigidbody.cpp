/*
 * Collects pushes on a body: forces and torques add up in pending sums until cleared, while
 * impulses and velocity changes act on the velocity at once.
 */
#include "engine/physics/rigidbody.hpp"

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"

namespace sky {

void Rigidbody::add_force(glm::vec3 f, ForceMode mode) {
  if (is_kinematic) return;
  // A mass of zero or less counts as 1, keeping the impulse division finite.
  const float m = mass > 0 ? mass : 1.0f;
  switch (mode) {
    case ForceMode::Force: pending_force_ += f; break;
    // The pending sum is in newtons: 10 on a mass of 2 adds 20.
    case ForceMode::Acceleration: pending_force_ += f * m; break;
    case ForceMode::Impulse: velocity_ += f / m; break;
    case ForceMode::VelocityChange: velocity_ += f; break;
  }
}

void Rigidbody::add_torque(glm::vec3 t) {
  if (!is_kinematic && !freeze_rotation) pending_torque_ += t;
}

void Rigidbody::add_explosion_force(float power, glm::vec3 centre, float radius, float upward_modifier,
                                    ForceMode mode) {
  if (radius <= 0) return;
  const glm::vec3 pos = transform().position();
  const float dist = glm::length(pos - centre);
  if (dist >= radius) return;
  // Only the direction uses the lowered point; falloff uses the real centre.
  glm::vec3 dir = pos - (centre - glm::vec3(0, upward_modifier, 0));
  const float len = glm::length(dir);
  dir = len > 1e-5f ? dir / len : glm::vec3(0, 1, 0);
  // Power 100, radius 10 and distance 4 push with 60.
  add_force(dir * (power * (1.0f - dist / radius)), mode);
}

void Rigidbody::on_enable() {
  if (PhysicsWorld* p = world().physics()) p->add_rigidbody(*this);
}

void Rigidbody::on_disable() {
  if (PhysicsWorld* p = world().physics()) p->remove_rigidbody(*this);
}

}  // namespace sky
