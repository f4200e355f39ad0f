#pragma once
// Turning an object about an arbitrary axis, which several spinning props need and the
// transform only offers as Euler angles.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.hpp"

namespace sky {

// Rotates `t` by `degrees` about `axis` (own axes: the axis turns with the object). A zero axis
// leaves the object as it is rather than producing an undefined rotation.
inline void rotate_about_axis(Transform& t, glm::vec3 axis, float degrees, Space space = Space::Self) {
  const float len = glm::length(axis);
  if (!(len > 1e-6f) || !std::isfinite(degrees)) return;
  const glm::quat delta = glm::angleAxis(glm::radians(degrees), axis / len);
  if (space == Space::Self) t.set_local_rotation(t.local_rotation() * delta);
  else t.set_rotation(delta * t.rotation());
}

}  // namespace sky
