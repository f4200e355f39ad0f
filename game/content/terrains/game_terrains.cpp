// The grounds of the game's three environments, each one pure function of (x, z) and a paint:
// the sea (a sea bed below the water with islands breaking the surface), the green land (rolling
// hills with lakes, mountains toward the edge) and the desert (dunes and mesas). Registered under
// the environment scene names ("sea", "green", "desert").
//
// To add a ground: a height and a colour function and a row in kTerrains.
#include "game/content/terrains/game_terrains.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/terrain_height.hpp"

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
  // Far beyond any map the lattice cast would overflow; nobody flies there, so any ground will do.
  if (!(std::abs(x) < 1e9f)) x = 0;
  if (!(std::abs(z) < 1e9f)) z = 0;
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

float band(float lo, float hi, float v) { return std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f); }

const glm::vec3 kSand(0.80f, 0.74f, 0.52f), kGrassDry(0.50f, 0.56f, 0.28f);
const glm::vec3 kRock(0.46f, 0.43f, 0.39f), kSnow(0.93f, 0.94f, 0.96f), kSeabed(0.62f, 0.60f, 0.44f);

// A slow 0..1 pattern over the ground (meadow against forest, pale sand against dark) that the
// ground's colour follows; each ground has its own.
float variation(std::uint32_t seed, float x, float z) { return smoothstep(0.3f, 0.7f, fbm(x / 420.0f, z / 420.0f, 4, seed)); }

glm::vec3 green_colour(float h, float steep, float x, float z) {
  if (h < 1.5f) return kSand;
  // Meadows and darker woodland in broad patches, drier grass higher up.
  const glm::vec3 wood(0.20f, 0.40f, 0.17f), meadow(0.42f, 0.60f, 0.26f);
  glm::vec3 c = glm::mix(meadow, wood, variation(81u, x, z));
  c = glm::mix(c, kGrassDry, band(50.0f, 130.0f, h) * 0.7f);
  c = glm::mix(c, kRock, std::max(band(0.45f, 0.6f, steep), band(140.0f, 200.0f, h)));
  return glm::mix(c, kSnow, band(330.0f, 360.0f, h) * (1.0f - band(0.7f, 0.85f, steep)));
}

glm::vec3 desert_colour(float h, float steep, float x, float z) {
  const glm::vec3 dune(0.88f, 0.73f, 0.50f), dune_dark(0.80f, 0.62f, 0.42f), mesa(0.72f, 0.42f, 0.28f);
  glm::vec3 c = glm::mix(dune, dune_dark, std::max(band(0.15f, 0.35f, steep), variation(86u, x, z) * 0.5f));
  // Layered red rock on the mesas and mountains.
  const float layer = 0.5f + 0.5f * std::sin(h * 0.35f);
  const glm::vec3 strata = glm::mix(mesa, mesa * 0.8f, layer);
  return glm::mix(c, strata, std::max(band(0.5f, 0.62f, steep), band(45.0f, 60.0f, h)));
}

glm::vec3 sea_colour(float h, float steep, float x, float z) {
  if (h < -0.5f) return kSeabed;
  if (h < 3.0f) return kSand;
  const glm::vec3 jungle = glm::mix(glm::vec3(0.26f, 0.52f, 0.20f), glm::vec3(0.16f, 0.38f, 0.14f), variation(76u, x, z));
  return glm::mix(jungle, kRock, std::max(band(0.55f, 0.7f, steep), band(120.0f, 160.0f, h)));
}

struct TerrainRow {
  GameTerrain terrain;
  std::string_view name;
  float (*height)(float x, float z);
  glm::vec3 (*colour)(float h, float steep, float x, float z);
  WaterKind water;
};

constexpr TerrainRow kTerrains[] = {
    {GameTerrain::Sea, "sea", sea_height, sea_colour, WaterKind::OpenSea},
    {GameTerrain::Green, "green", green_height, green_colour, WaterKind::Lakes},
    {GameTerrain::Desert, "desert", desert_height, desert_colour, WaterKind::None},
};

std::array<TerrainHandle, std::size(kTerrains)>& handles() {
  static std::array<TerrainHandle, std::size(kTerrains)> h{};
  return h;
}

}  // namespace

void register_game_terrains() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const TerrainRow& r : kTerrains) {
    TerrainDesc d;
    d.height = r.height;
    d.colour = r.colour;
    d.water = r.water;
    handles()[static_cast<std::size_t>(r.terrain)] = TerrainRegistry::add(std::string(r.name), std::move(d));
  }
}

TerrainHandle terrain(GameTerrain t) {
  register_game_terrains();
  const auto i = static_cast<std::size_t>(t);
  return i < handles().size() ? handles()[i] : TerrainHandle{};
}

}  // namespace sky
