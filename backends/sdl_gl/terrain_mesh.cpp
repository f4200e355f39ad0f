/*
 * Builds the ground mesh from a square grid of sampled heights. height_samples() fills the grid,
 * and build() cuts each grid square into two triangles, each with its own normal and a single
 * colour chosen from height, steepness and a variation value. Triangles are written chunk by
 * chunk, so each chunk is one unbroken run of vertices with its own bounding box.
 */
#include "backends/sdl_gl/terrain_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace sky {
namespace {

// The clamp matters: jitter can lift a colour past 1, as snow's blue 0.96 * 1.06 = 1.018, which
// would wrap round in a byte.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A small per-triangle brightness jitter so large flat areas read as facets, not as plastic.
float jitter(int i, int j, int k) {
  // Hashing in unsigned arithmetic wraps predictably, so the same triangle gets the same factor,
  // from 0.94 to 1.06, on every build.
  std::uint32_t h = static_cast<std::uint32_t>(i) * 73856093u ^ static_cast<std::uint32_t>(j) * 19349663u ^
                    static_cast<std::uint32_t>(k) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return 0.94f + 0.12f * static_cast<float>(h & 0xffffu) / 65535.0f;
}

// A linear ramp from 0 at lo to 1 at hi: band(50, 130, 90) is 0.5. lo and hi must differ, or it
// divides by zero.
float band(float lo, float hi, float v) { return std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f); }

// `steep` is 1 minus the normal's y: 0 on flat ground, near 1 on a cliff; 0.45 is a slope of about
// 57 degrees. Each mix covers the ones before it, so their order decides what shows on top.
glm::vec3 ground_colour(EnvironmentKind kind, float h, float steep, float variation) {
  const glm::vec3 sand(0.80f, 0.74f, 0.52f), grass(0.33f, 0.53f, 0.22f), grass_dry(0.50f, 0.56f, 0.28f);
  const glm::vec3 rock(0.46f, 0.43f, 0.39f), snow(0.93f, 0.94f, 0.96f), seabed(0.62f, 0.60f, 0.44f);
  switch (kind) {
    case EnvironmentKind::Green: {
      if (h < 1.5f) return sand;
      // Meadows and darker woodland in broad patches, drier grass higher up.
      const glm::vec3 wood(0.20f, 0.40f, 0.17f), meadow(0.42f, 0.60f, 0.26f);
      glm::vec3 c = glm::mix(meadow, wood, variation);
      c = glm::mix(c, grass_dry, band(50.0f, 130.0f, h) * 0.7f);
      c = glm::mix(c, rock, std::max(band(0.45f, 0.6f, steep), band(140.0f, 200.0f, h)));
      // Snow comes last to lie over the rock, but fades out on steep faces: at height 345 flat
      // ground is half snow, while a face steeper than 0.85 stays bare.
      return glm::mix(c, snow, band(330.0f, 360.0f, h) * (1.0f - band(0.7f, 0.85f, steep)));
    }
    case EnvironmentKind::Desert: {
      const glm::vec3 dune(0.88f, 0.73f, 0.50f), dune_dark(0.80f, 0.62f, 0.42f), mesa(0.72f, 0.42f, 0.28f);
      glm::vec3 c = glm::mix(dune, dune_dark, std::max(band(0.15f, 0.35f, steep), variation * 0.5f));
      // Layered red rock on the mesas and mountains.
      const float layer = 0.5f + 0.5f * std::sin(h * 0.35f);
      // The sine repeats about every 18 units of height (2 pi / 0.35), which gives the rock its
      // level stripes.
      const glm::vec3 strata = glm::mix(mesa, mesa * 0.8f, layer);
      return glm::mix(c, strata, std::max(band(0.5f, 0.62f, steep), band(45.0f, 60.0f, h)));
    }
    case EnvironmentKind::Sea: {
      if (h < -0.5f) return seabed;
      if (h < 3.0f) return sand;
      const glm::vec3 jungle = glm::mix(glm::vec3(0.26f, 0.52f, 0.20f), glm::vec3(0.16f, 0.38f, 0.14f), variation);
      return glm::mix(jungle, rock, std::max(band(0.55f, 0.7f, steep), band(120.0f, 160.0f, h)));
    }
    case EnvironmentKind::None: break;
  }
  return rock;
}

}  // namespace

// A row of `cells` squares has cells + 1 corners, hence n; the sample at (i, j) is at index j * n
// + i, which build() relies on.
std::vector<float> TerrainMesh::height_samples(EnvironmentKind kind, const TerrainGrid& grid) {
  const int n = grid.cells + 1;
  std::vector<float> h(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  const float step = grid.spacing();
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      h[static_cast<std::size_t>(j) * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)] =
          terrain_height(kind, -grid.half_extent + static_cast<float>(i) * step,
                         -grid.half_extent + static_cast<float>(j) * step);
  return h;
}

MeshData TerrainMesh::build(EnvironmentKind kind, const TerrainGrid& grid, std::vector<TerrainChunk>* chunks) {
  if (chunks) chunks->clear();
  MeshData mesh;
  if (kind == EnvironmentKind::None || grid.cells <= 0) return mesh;
  const int n = grid.cells + 1;
  const std::vector<float> h = height_samples(kind, grid);
  const float step = grid.spacing();
  auto point = [&](int i, int j) {
    return glm::vec3(-grid.half_extent + static_cast<float>(i) * step,
                     h[static_cast<std::size_t>(j) * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)],
                     -grid.half_extent + static_cast<float>(j) * step);
  };
  // Two triangles of three vertices per square; none are shared, because neighbouring facets
  // differ in normal and colour.
  mesh.vertices.reserve(static_cast<std::size_t>(grid.cells) * static_cast<std::size_t>(grid.cells) * 6);
  auto tri = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, int i, int j, int k) {
    glm::vec3 nrm = glm::cross(b - a, c - a);
    // Makes the normal point up. Swapping b and c along with the negation keeps the winding in
    // agreement with the normal.
    if (nrm.y < 0) {
      std::swap(b, c);
      nrm = -nrm;
    }
    nrm = glm::normalize(nrm);
    const float centre_h = (a.y + b.y + c.y) / 3.0f;
    const glm::vec3 mid = (a + b + c) / 3.0f;
    const glm::vec3 col =
        ground_colour(kind, centre_h, 1.0f - nrm.y, terrain_variation(kind, mid.x, mid.z)) * jitter(i, j, k);
    const std::uint8_t rgba[4] = {byte(col.r), byte(col.g), byte(col.b), 0};
    for (const glm::vec3& p : {a, b, c}) mesh.vertices.push_back({p, nrm, {rgba[0], rgba[1], rgba[2], rgba[3]}});
  };
  for (int cj = 0; cj < grid.cells; cj += kChunkCells)
    for (int ci = 0; ci < grid.cells; ci += kChunkCells) {
      TerrainChunk chunk;
      chunk.first = mesh.vertices.size();
      // The chunks at the far edges are cut short when the grid is not a multiple of kChunkCells,
      // but still hold at least one square, so the vertex read for the initial bounds exists.
      for (int j = cj; j < std::min(cj + kChunkCells, grid.cells); ++j)
        for (int i = ci; i < std::min(ci + kChunkCells, grid.cells); ++i) {
          const glm::vec3 p00 = point(i, j), p10 = point(i + 1, j), p01 = point(i, j + 1), p11 = point(i + 1, j + 1);
          // Alternate the diagonal so the facets do not line up into stripes.
          if ((i + j) % 2 == 0) {
            // This square is split from p00 to p11, the other kind from p10 to p01; the last
            // argument gives the two halves different jitter.
            tri(p00, p10, p11, i, j, 0);
            tri(p00, p11, p01, i, j, 1);
          } else {
            tri(p00, p10, p01, i, j, 0);
            tri(p10, p11, p01, i, j, 1);
          }
        }
      chunk.count = mesh.vertices.size() - chunk.first;
      chunk.min = chunk.max = mesh.vertices[chunk.first].position;
      for (std::size_t k = chunk.first; k < mesh.vertices.size(); ++k) {
        chunk.min = glm::min(chunk.min, mesh.vertices[k].position);
        chunk.max = glm::max(chunk.max, mesh.vertices[k].position);
      }
      if (chunks) chunks->push_back(chunk);
    }
  return mesh;
}

}  // namespace sky
