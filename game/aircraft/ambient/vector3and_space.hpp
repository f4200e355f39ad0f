#pragma once
// A motion rate and the axes it is measured in (the object's own axes unless set otherwise).
#include <glm/vec3.hpp>

#include "engine/core/transform.hpp"

namespace sky {

struct Vector3andSpace {
  glm::vec3 value{0.0f};
  Space space = Space::Self;
};

}  // namespace sky
