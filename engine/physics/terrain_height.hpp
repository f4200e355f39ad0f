#pragma once
// The ground of each environment as one pure function of (x, z), so that what the player sees and
// what the aircraft collide with are the same surface. World units are metres, Y up.
#include <cstdint>

#include <glm/vec3.hpp>

namespace sky {

// Which environment scene is loaded around the level. None has no ground and no water.
enum class EnvironmentKind : std::uint8_t { None, Sea, Green, Desert };

// The water surface of the sea (and of the lakes in the green land) sits at this height.
inline constexpr float kSeaLevel = 0.0f;
// What terrain_height returns where there is no ground at all (EnvironmentKind::None).
inline constexpr float kNoGround = -10000.0f;

// The square of ground that is meshed and that a height-field collider should cover. The height
// function is defined everywhere; past this square the mountains and the fog hide the edge.
struct TerrainGrid {
  float half_extent = 3000.0f;  // metres from the origin to each edge
  int cells = 128;              // cells per side; (cells + 1)^2 samples
  float spacing() const { return 2.0f * half_extent / static_cast<float>(cells); }
};
inline constexpr TerrainGrid kTerrainGrid{};

// Ground height at (x, z). Sea: the sea bed (below kSeaLevel) with a few islands breaking the
// surface. Green: rolling hills with lakes, mountains toward the edge. Desert: dunes and mesas.
float terrain_height(EnvironmentKind kind, float x, float z);
// Height of the ground as drawn: terrain_height sampled at the points of kTerrainGrid and joined
// by flat triangles. In cell (i, j) (counted from -half_extent) the diagonal runs from corner
// (i, j) to (i + 1, j + 1) when i + j is even, else from (i + 1, j) to (i, j + 1). Outside the
// grid it is terrain_height itself. Ground contact, shadows and a height-field collider built
// from the same samples and diagonals all agree with what the player sees.
float terrain_surface_height(EnvironmentKind kind, float x, float z);
// Unit surface normal, from central differences of terrain_height.
glm::vec3 terrain_normal(EnvironmentKind kind, float x, float z);
// A slow 0..1 pattern over the ground (meadow against forest, pale sand against dark): the
// ground's colour follows it, and scenery can use it to decide where trees or rocks stand.
float terrain_variation(EnvironmentKind kind, float x, float z);
// Whether the surface at (x, z) is water (the sea, or a lake), i.e. the ground is below kSeaLevel.
bool terrain_is_water(EnvironmentKind kind, float x, float z);

}  // namespace sky
