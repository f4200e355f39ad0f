#include "engine/render/terrain_mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace sky {
namespace {

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

const glm::vec3 kUnpainted(0.46f, 0.43f, 0.39f);  // bare rock, for a ground without a colour

// A small per-triangle brightness jitter so large flat areas read as facets, not as plastic.
float jitter(int i, int j, int k) {
  std::uint32_t h = static_cast<std::uint32_t>(i) * 73856093u ^ static_cast<std::uint32_t>(j) * 19349663u ^
                    static_cast<std::uint32_t>(k) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return 0.94f + 0.12f * static_cast<float>(h & 0xffffu) / 65535.0f;
}

}  // namespace

std::vector<float> TerrainMesh::height_samples(TerrainHandle terrain, const TerrainGrid& grid) {
  const int n = grid.cells + 1;
  std::vector<float> h(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  const float step = grid.spacing();
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      h[static_cast<std::size_t>(j) * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)] =
          terrain_height(terrain, -grid.half_extent + static_cast<float>(i) * step,
                         -grid.half_extent + static_cast<float>(j) * step);
  return h;
}

MeshData TerrainMesh::build(TerrainHandle terrain, const TerrainGrid& grid, std::vector<TerrainChunk>* chunks) {
  if (chunks) chunks->clear();
  MeshData mesh;
  const TerrainDesc* desc = TerrainRegistry::get(terrain);
  if (!desc || !desc->height || grid.cells <= 0) return mesh;
  const int n = grid.cells + 1;
  const std::vector<float> h = height_samples(terrain, grid);
  const float step = grid.spacing();
  auto point = [&](int i, int j) {
    return glm::vec3(-grid.half_extent + static_cast<float>(i) * step,
                     h[static_cast<std::size_t>(j) * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)],
                     -grid.half_extent + static_cast<float>(j) * step);
  };
  mesh.vertices.reserve(static_cast<std::size_t>(grid.cells) * static_cast<std::size_t>(grid.cells) * 10);
  auto tri = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, int i, int j, int k) {
    glm::vec3 nrm = glm::cross(b - a, c - a);
    if (nrm.y < 0) {
      std::swap(b, c);
      nrm = -nrm;
    }
    nrm = glm::normalize(nrm);
    const float centre_h = (a.y + b.y + c.y) / 3.0f;
    const glm::vec3 mid = (a + b + c) / 3.0f;
    const glm::vec3 paint = desc->colour ? desc->colour(centre_h, 1.0f - nrm.y, mid.x, mid.z) : kUnpainted;
    const glm::vec3 col = paint * jitter(i, j, k);
    const std::uint8_t rgba[4] = {byte(col.r), byte(col.g), byte(col.b), 0};
    for (const glm::vec3& p : {a, b, c}) mesh.vertices.push_back({p, nrm, {rgba[0], rgba[1], rgba[2], rgba[3]}});
  };
  // A quad of grid points (i, j) to (i + s, j + s); the diagonal alternates so the facets do not
  // line up into stripes.
  auto quad = [&](int i, int j, int s) {
    const glm::vec3 p00 = point(i, j), p10 = point(i + s, j), p01 = point(i, j + s), p11 = point(i + s, j + s);
    if ((i / s + j / s) % 2 == 0) {
      tri(p00, p10, p11, i, j, 0);
      tri(p00, p11, p01, i, j, 1);
    } else {
      tri(p00, p10, p01, i, j, 0);
      tri(p10, p11, p01, i, j, 1);
    }
  };
  std::vector<glm::ivec2> ring;
  // The cells of a coarse block that touch its border are fans over every grid point along that
  // border, from a corner on no border side (there is one while the block is at least two coarse
  // cells wide), so no fan triangle is degenerate.
  auto border_cell = [&](int i, int j, int s, const std::array<bool, 4>& on_border) {
    const std::array<glm::ivec2, 4> corner = {glm::ivec2(i, j), glm::ivec2(i + s, j), glm::ivec2(i + s, j + s),
                                              glm::ivec2(i, j + s)};
    ring.clear();
    std::size_t apex = 0;
    for (int side = 0; side < 4; ++side) {
      // Corner `side` starts side `side` and ends side `side - 1`.
      if (!on_border[static_cast<std::size_t>(side)] && !on_border[static_cast<std::size_t>((side + 3) % 4)])
        apex = ring.size();
      const glm::ivec2 from = corner[static_cast<std::size_t>(side)];
      const glm::ivec2 step = (corner[static_cast<std::size_t>((side + 1) % 4)] - from) / s;
      ring.push_back(from);
      if (on_border[static_cast<std::size_t>(side)])
        for (int t = 1; t < s; ++t) ring.push_back(from + step * t);
    }
    const std::size_t n = ring.size();
    const glm::vec3 a = point(ring[apex].x, ring[apex].y);
    for (std::size_t m = 1; m + 1 < n; ++m) {
      const glm::ivec2 b = ring[(apex + m) % n], c = ring[(apex + m + 1) % n];
      tri(a, point(b.x, b.y), point(c.x, c.y), i, j, static_cast<int>(m));
    }
  };
  // Level by level, each level's blocks row by row.
  std::vector<TerrainChunk> blocks;
  for (int level = 0; level < TerrainChunk::kDetailLevels; ++level) {
    const int s = 1 << level;
    const auto lv = static_cast<std::size_t>(level);
    std::size_t b = 0;
    for (int cj = 0; cj < grid.cells; cj += kChunkCells)
      for (int ci = 0; ci < grid.cells; ci += kChunkCells, ++b) {
        if (level == 0) blocks.emplace_back();
        TerrainChunk& chunk = blocks[b];
        const int w = std::min(kChunkCells, grid.cells - ci), d = std::min(kChunkCells, grid.cells - cj);
        if (level > 0 && (w % s != 0 || d % s != 0 || w / s < 2 || d / s < 2)) {
          chunk.first[lv] = chunk.first[lv - 1];
          chunk.count[lv] = chunk.count[lv - 1];
          continue;
        }
        chunk.first[lv] = mesh.vertices.size();
        for (int j = cj; j < cj + d; j += s)
          for (int i = ci; i < ci + w; i += s) {
            const std::array<bool, 4> on_border = {j == cj, i + s == ci + w, j + s == cj + d, i == ci};
            if (s == 1 || std::none_of(on_border.begin(), on_border.end(), [](bool e) { return e; }))
              quad(i, j, s);
            else
              border_cell(i, j, s, on_border);
          }
        chunk.count[lv] = mesh.vertices.size() - chunk.first[lv];
        if (level > 0) continue;
        // Every level's points are grid points of the finest, so its box holds them all.
        chunk.min = chunk.max = mesh.vertices[chunk.first[0]].position;
        for (std::size_t k = chunk.first[0]; k < mesh.vertices.size(); ++k) {
          chunk.min = glm::min(chunk.min, mesh.vertices[k].position);
          chunk.max = glm::max(chunk.max, mesh.vertices[k].position);
        }
      }
  }
  if (chunks) *chunks = std::move(blocks);
  return mesh;
}

}  // namespace sky
