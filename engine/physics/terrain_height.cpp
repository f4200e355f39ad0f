#include "engine/physics/terrain_height.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>

namespace sky {
namespace {

// Integer-lattice value noise: the hash keeps the ground identical on every machine and run.
float lattice(std::int32_t ix, std::int32_t iz, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(ix) * 0x8da6b343u ^ static_cast<std::uint32_t>(iz) * 0xd8163841u ^
                    seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);  // [0, 1]
}

float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float value_noise(float x, float z, std::uint32_t seed) {
  const float fx = std::floor(x), fz = std::floor(z);
  const auto ix = static_cast<std::int32_t>(fx), iz = static_cast<std::int32_t>(fz);
  const float tx = fade(x - fx), tz = fade(z - fz);
  const float a = lattice(ix, iz, seed), b = lattice(ix + 1, iz, seed);
  const float c = lattice(ix, iz + 1, seed), d = lattice(ix + 1, iz + 1, seed);
  const float ab = a + (b - a) * tx, cd = c + (d - c) * tx;
  return ab + (cd - ab) * tz;
}

// Sum of octaves in [0, 1].
float fbm(float x, float z, int octaves, std::uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * value_noise(x, z, seed + static_cast<std::uint32_t>(i) * 17u);
    norm += amp;
    // Rotate-and-scale between octaves so the lattice grid never lines up into visible rows.
    const float nx = 1.6f * x + 1.2f * z, nz = -1.2f * x + 1.6f * z;
    x = nx + 3.1f;
    z = nz - 7.7f;
    amp *= 0.5f;
  }
  return sum / norm;
}

// Sharp-crested ridges in [0, 1].
float ridged(float x, float z, int octaves, std::uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    const float n = 1.0f - std::abs(2.0f * value_noise(x, z, seed + static_cast<std::uint32_t>(i) * 31u) - 1.0f);
    sum += amp * n * n;
    norm += amp;
    const float nx = 1.7f * x + 1.1f * z, nz = -1.1f * x + 1.7f * z;
    x = nx - 5.3f;
    z = nz + 2.9f;
    amp *= 0.5f;
  }
  return sum / norm;
}

float smoothstep(float e0, float e1, float v) {
  const float t = std::fmin(std::fmax((v - e0) / (e1 - e0), 0.0f), 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// The ring of mountains that frames the play area: 0 in the middle, 1 from `outer` on.
float edge_weight(float x, float z, float inner, float outer) {
  return smoothstep(inner, outer, std::sqrt(x * x + z * z));
}

float green_height(float x, float z) {
  const float hills = fbm(x / 700.0f, z / 700.0f, 5, 11u);
  float h = -32.0f + hills * 130.0f;
  // Rolling detail between the big hills, so low flight has something to follow.
  h += (fbm(x / 260.0f, z / 260.0f, 3, 13u) - 0.5f) * 40.0f;
  // Keep the lakes shallow: a deep hole reads as a pit from the air.
  if (h < -6.0f) h = -6.0f + (h + 6.0f) * 0.3f;
  const float mountains = ridged(x / 900.0f, z / 900.0f, 5, 23u);
  h += edge_weight(x, z, 1500.0f, 2700.0f) * (80.0f + mountains * 420.0f);
  return h;
}

float desert_height(float x, float z) {
  // Dunes: long crests bent by a slow warp, broken up by low noise.
  const float warp = 140.0f * std::sin(z * 0.0031f) + 90.0f * fbm(x / 500.0f, z / 500.0f, 2, 41u);
  const float crest = 1.0f - std::abs(std::sin((x + warp) * 0.0105f));
  float h = 6.0f + crest * crest * 16.0f + fbm(x / 260.0f, z / 260.0f, 3, 43u) * 10.0f;
  // Mesas: flat-topped rock where a broad noise crosses a threshold.
  const float m = fbm(x / 1100.0f, z / 1100.0f, 3, 47u);
  h += smoothstep(0.60f, 0.64f, m) * 70.0f;
  const float mountains = ridged(x / 800.0f, z / 800.0f, 4, 53u);
  h += edge_weight(x, z, 1600.0f, 2800.0f) * (60.0f + mountains * 330.0f);
  return h;
}

struct Island {
  float x, z, radius, height;
};
constexpr Island kIslands[] = {
    {650.0f, 900.0f, 260.0f, 55.0f},    {-900.0f, 500.0f, 200.0f, 40.0f},  {-300.0f, -1100.0f, 330.0f, 80.0f},
    {1300.0f, -600.0f, 180.0f, 35.0f},  {-1700.0f, -1500.0f, 420.0f, 140.0f}, {2100.0f, 1700.0f, 500.0f, 170.0f},
    {-2300.0f, 1900.0f, 380.0f, 120.0f}, {200.0f, 2400.0f, 300.0f, 90.0f},
};

float sea_height(float x, float z) {
  float h = -38.0f + fbm(x / 400.0f, z / 400.0f, 3, 61u) * 14.0f;
  for (const Island& is : kIslands) {
    const float dx = x - is.x, dz = z - is.z;
    const float d2 = (dx * dx + dz * dz) / (is.radius * is.radius);
    if (d2 < 4.0f) {
      // A dome with a rough top; its shore lies near 0.6 of the radius.
      const float rough = 0.75f + 0.5f * fbm(x / 120.0f, z / 120.0f, 3, 67u);
      h += (is.height + 40.0f) * std::exp(-d2 * 1.6f) * rough;
    }
  }
  return h;
}

}  // namespace

float terrain_height(EnvironmentKind kind, float x, float z) {
  switch (kind) {
    case EnvironmentKind::Sea: return sea_height(x, z);
    case EnvironmentKind::Green: return green_height(x, z);
    case EnvironmentKind::Desert: return desert_height(x, z);
    case EnvironmentKind::None: break;
  }
  return kNoGround;
}

float terrain_surface_height(EnvironmentKind kind, float x, float z) {
  if (kind == EnvironmentKind::None) return kNoGround;
  const TerrainGrid& g = kTerrainGrid;
  const float step = g.spacing();
  const float gx = (x + g.half_extent) / step, gz = (z + g.half_extent) / step;
  if (!(gx >= 0.0f && gz >= 0.0f && gx <= static_cast<float>(g.cells) && gz <= static_cast<float>(g.cells)))
    return terrain_height(kind, x, z);
  const int i = std::min(static_cast<int>(gx), g.cells - 1), j = std::min(static_cast<int>(gz), g.cells - 1);
  const float u = gx - static_cast<float>(i), v = gz - static_cast<float>(j);
  auto h = [&](int di, int dj) {
    return terrain_height(kind, -g.half_extent + static_cast<float>(i + di) * step,
                          -g.half_extent + static_cast<float>(j + dj) * step);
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

glm::vec3 terrain_normal(EnvironmentKind kind, float x, float z) {
  if (kind == EnvironmentKind::None) return {0, 1, 0};
  constexpr float e = 1.0f;
  const float hx = terrain_height(kind, x + e, z) - terrain_height(kind, x - e, z);
  const float hz = terrain_height(kind, x, z + e) - terrain_height(kind, x, z - e);
  return glm::normalize(glm::vec3(-hx, 2.0f * e, -hz));
}

float terrain_variation(EnvironmentKind kind, float x, float z) {
  if (kind == EnvironmentKind::None) return 0.0f;
  const auto seed = 71u + static_cast<std::uint32_t>(kind) * 5u;
  return smoothstep(0.3f, 0.7f, fbm(x / 420.0f, z / 420.0f, 4, seed));
}

bool terrain_is_water(EnvironmentKind kind, float x, float z) {
  if (kind == EnvironmentKind::None || kind == EnvironmentKind::Desert) return false;
  return terrain_height(kind, x, z) < kSeaLevel;
}

}  // namespace sky
