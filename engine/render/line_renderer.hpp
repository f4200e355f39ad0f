#pragma once
// A camera-facing strip between two world points, drawn as light: tracer rounds. Its owner moves
// the ends; the collector draws it while it is enabled.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class LineRenderer : public Behaviour {
 public:
  static constexpr const char* kClassName = "LineRenderer";
  glm::vec3 from{0.0f}, to{0.0f};
  glm::vec4 colour{1.0f};
  float width = 0.25f;  // metres; the renderer keeps it at least about a pixel wide
  bool additive = true;
};

}  // namespace sky
