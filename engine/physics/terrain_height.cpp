#include "engine/physics/terrain_height.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/log.hpp"

namespace sky {
namespace {

// A position gone NaN or flung to infinity has no ground under it, and the grounds' own
// functions turn such input into NaN: every caller (floors, shadows, wrecks, helicopters) would
// then compare against NaN for good. Infinity reads as the edge of the meshed square on its
// side, NaN as the middle. Asked every frame, so said once.
float finite_coordinate(float v) {
  if (std::isfinite(v)) return v;
  Log::once("terrain_non_finite", "ground asked for at a non-finite position: the map's edge or middle stands in");
  if (std::isnan(v)) return 0.0f;
  return v > 0 ? kTerrainGrid.half_extent : -kTerrainGrid.half_extent;
}

const TerrainDesc* ground(TerrainHandle terrain, float& x, float& z) {
  const TerrainDesc* t = TerrainRegistry::get(terrain);
  if (!t || !t->height) return nullptr;
  x = finite_coordinate(x);
  z = finite_coordinate(z);
  return t;
}

}  // namespace

float terrain_height(TerrainHandle terrain, float x, float z) {
  const TerrainDesc* t = ground(terrain, x, z);
  return t ? t->height(x, z) : kNoGround;
}

float terrain_surface_height(TerrainHandle terrain, float x, float z) {
  const TerrainDesc* t = ground(terrain, x, z);
  if (!t) return kNoGround;
  const TerrainGrid& g = kTerrainGrid;
  const float step = g.spacing();
  const float gx = (x + g.half_extent) / step, gz = (z + g.half_extent) / step;
  if (!(gx >= 0.0f && gz >= 0.0f && gx <= static_cast<float>(g.cells) && gz <= static_cast<float>(g.cells)))
    return t->height(x, z);
  const int i = std::min(static_cast<int>(gx), g.cells - 1), j = std::min(static_cast<int>(gz), g.cells - 1);
  const float u = gx - static_cast<float>(i), v = gz - static_cast<float>(j);
  auto h = [&](int di, int dj) {
    return t->height(-g.half_extent + static_cast<float>(i + di) * step, -g.half_extent + static_cast<float>(j + dj) * step);
  };
  if ((i + j) % 2 == 0) {
    // Diagonal (0,0)-(1,1): the triangle below it has u >= v.
    const float h00 = h(0, 0), h11 = h(1, 1);
    return u >= v ? h00 + (h(1, 0) - h00) * (u - v) + (h11 - h00) * v
                  : h00 + (h(0, 1) - h00) * (v - u) + (h11 - h00) * u;
  }
  // Diagonal (1,0)-(0,1): the triangle nearer the origin has u + v <= 1.
  const float h10 = h(1, 0), h01 = h(0, 1);
  if (u + v <= 1.0f) {
    const float h00 = h(0, 0);
    return h00 + (h10 - h00) * u + (h01 - h00) * v;
  }
  const float h11 = h(1, 1);
  return h11 + (h01 - h11) * (1.0f - u) + (h10 - h11) * (1.0f - v);
}

glm::vec3 terrain_normal(TerrainHandle terrain, float x, float z) {
  const TerrainDesc* t = ground(terrain, x, z);
  if (!t) return {0, 1, 0};
  constexpr float e = 1.0f;
  const float hx = t->height(x + e, z) - t->height(x - e, z);
  const float hz = t->height(x, z + e) - t->height(x, z - e);
  return glm::normalize(glm::vec3(-hx, 2.0f * e, -hz));
}

bool terrain_is_water(TerrainHandle terrain, float x, float z) {
  const TerrainDesc* t = ground(terrain, x, z);
  return t && t->water != WaterKind::None && t->height(x, z) < kSeaLevel;
}

}  // namespace sky
