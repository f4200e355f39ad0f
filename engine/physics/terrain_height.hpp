#pragma once
// Questions about a registered ground (see TerrainRegistry) that the physics, the flight models
// and the renderer all ask the same way. World units are metres, Y up.
#include <glm/vec3.hpp>

#include "engine/physics/terrain_registry.hpp"

namespace sky {

// The water surface (a sea or lakes) sits at this height.
inline constexpr float kSeaLevel = 0.0f;
// What terrain_height returns where there is no ground at all (no terrain handle).
inline constexpr float kNoGround = -10000.0f;

// The square of ground that is meshed and that a height-field collider should cover. The height
// function is defined everywhere; past this square the mountains and the fog hide the edge.
struct TerrainGrid {
  float half_extent = 3000.0f;  // metres from the origin to each edge
  int cells = 128;              // cells per side; (cells + 1)^2 samples
  float spacing() const { return 2.0f * half_extent / static_cast<float>(cells); }
};
inline constexpr TerrainGrid kTerrainGrid{};

// Ground height at (x, z); kNoGround for none. Every question below answers a NaN coordinate
// with the ground at the middle and an infinite one with the ground at that edge of kTerrainGrid.
float terrain_height(TerrainHandle terrain, float x, float z);
// Height of the ground as drawn: terrain_height sampled at the points of kTerrainGrid and joined
// by flat triangles. In cell (i, j) (counted from -half_extent) the diagonal runs from corner
// (i, j) to (i + 1, j + 1) when i + j is even, else from (i + 1, j) to (i, j + 1). Outside the
// grid it is terrain_height itself. Ground contact, shadows and a height-field collider built
// from the same samples and diagonals all agree with what the player sees.
float terrain_surface_height(TerrainHandle terrain, float x, float z);
// Unit surface normal, from central differences of terrain_height.
glm::vec3 terrain_normal(TerrainHandle terrain, float x, float z);
// Whether the surface at (x, z) is water: a ground with water, dipping below kSeaLevel there.
bool terrain_is_water(TerrainHandle terrain, float x, float z);

}  // namespace sky
