#pragma once
// Marks the ground of a loaded environment (the sea, the green land, the desert) so that the
// renderer draws the same surface the terrain collider uses.
#include "engine/core/behaviour.hpp"
#include "engine/physics/terrain_height.hpp"

namespace sky {

class GroundSurface : public Behaviour {
 public:
  static constexpr const char* kClassName = "GroundSurface";
  GroundSurface() = default;
  explicit GroundSurface(EnvironmentKind k) : kind(k) {}
  EnvironmentKind kind = EnvironmentKind::None;
};

}  // namespace sky
