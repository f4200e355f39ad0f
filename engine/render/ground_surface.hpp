#pragma once
// Marks the ground of a loaded environment so that the renderer draws the same surface the
// terrain collider uses, under the look (sky, sun, fog, water) that suits it unless the level's
// render settings name another.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/physics/terrain_registry.hpp"

namespace sky {

class GroundSurface : public Behaviour {
 public:
  static constexpr const char* kClassName = "GroundSurface";
  GroundSurface() = default;
  GroundSurface(TerrainHandle t, std::string look_name) : terrain(t), look(std::move(look_name)) {}
  TerrainHandle terrain;
  std::string look;  // a name in EnvironmentLooks
};

}  // namespace sky
