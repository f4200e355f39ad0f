#pragma once
// The surface aircraft must stay above: the ground of the loaded environment or the water on
// it, whichever is higher; far below everything when no environment is loaded.
#include "engine/physics/terrain_collider.hpp"

namespace sky {

inline float ground_height(const World& w, float x, float z) {
  const TerrainHandle ground = TerrainCollider::active_terrain(w);
  if (!ground) return kNoGround;
  const float h = terrain_height(ground, x, z);
  return h > kSeaLevel ? h : kSeaLevel;
}

// Scripted helicopters keep at least this far above the surface.
inline constexpr float kHelicopterClearance = 8.0f;

}  // namespace sky
