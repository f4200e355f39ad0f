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
  mesh.vertices.reserve(static_cast<std::size_t>(grid.cells) * static_cast<std::size_t>(grid.cells) * 12);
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
  // A strip of a coarse block: the triangles between the block's edge on one side (every
  // `edge_step`-th grid point from corner `a` to corner `b`) and its body's edge on that side
  // (every `s`-th point from `ia` to `ib`), zipped together along the side so each facet spans
  // about as far along the edge as across it.
  std::vector<glm::ivec2> outer, inner;
  auto strip = [&](glm::ivec2 a, glm::ivec2 b, glm::ivec2 ia, glm::ivec2 ib, int edge_step, int s, int key) {
    const int axis = a.x == b.x ? 1 : 0;
    outer.clear();
    inner.clear();
    const glm::ivec2 dir = (b - a) / std::max(std::abs(b[axis] - a[axis]), 1);
    for (glm::ivec2 p = a; p[axis] <= b[axis]; p += dir * edge_step) outer.push_back(p);
    for (glm::ivec2 p = ia; p[axis] <= ib[axis]; p += dir * s) inner.push_back(p);
    std::size_t o = 0, q = 0;
    while (o + 1 < outer.size() || q + 1 < inner.size()) {
      const bool along_edge = q + 1 == inner.size() ||
                              (o + 1 < outer.size() &&
                               outer[o][axis] + outer[o + 1][axis] <= inner[q][axis] + inner[q + 1][axis]);
      const glm::ivec2 next = along_edge ? outer[o + 1] : inner[q + 1];
      tri(point(outer[o].x, outer[o].y), point(inner[q].x, inner[q].y), point(next.x, next.y), next.x, next.y,
          key + (along_edge ? 0 : 1));
      (along_edge ? o : q) += 1;
    }
  };
  std::vector<TerrainChunk> blocks;
  const int per_row = (grid.cells + kChunkCells - 1) / kChunkCells;
  for (int cj = 0, b = 0; cj < grid.cells; cj += kChunkCells)
    for (int ci = 0; ci < grid.cells; ci += kChunkCells, ++b) {
      TerrainChunk& chunk = blocks.emplace_back();
      const int row = cj / kChunkCells, col = ci / kChunkCells;
      chunk.neighbour = {row > 0 ? b - per_row : -1, ci + kChunkCells < grid.cells ? b + 1 : -1,
                         cj + kChunkCells < grid.cells ? b + per_row : -1, col > 0 ? b - 1 : -1};
      const int w = std::min(kChunkCells, grid.cells - ci), d = std::min(kChunkCells, grid.cells - cj);
      for (int level = 1; level < TerrainChunk::kDetailLevels; ++level) {
        const int s = 1 << level;
        if (w % s != 0 || d % s != 0 || w / s < 2 || d / s < 2) break;
        chunk.levels = level + 1;
      }
      chunk.body[0].first = mesh.vertices.size();
      for (int j = cj; j < cj + d; ++j)
        for (int i = ci; i < ci + w; ++i) quad(i, j, 1);
      chunk.body[0].count = mesh.vertices.size() - chunk.body[0].first;
      // Every level's points are grid points of the finest, so its box holds them all.
      chunk.min = chunk.max = mesh.vertices[chunk.body[0].first].position;
      for (std::size_t k = chunk.body[0].first; k < mesh.vertices.size(); ++k) {
        chunk.min = glm::min(chunk.min, mesh.vertices[k].position);
        chunk.max = glm::max(chunk.max, mesh.vertices[k].position);
      }
    }
  // The coarse levels, level by level, each block's body then its strips: first those with the
  // edges at the block's own level (right after the body), then the finer edges.
  for (int level = 1; level < TerrainChunk::kDetailLevels; ++level) {
    const int s = 1 << level;
    const auto lv = static_cast<std::size_t>(level);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      TerrainChunk& chunk = blocks[b];
      if (level >= chunk.levels) continue;
      const int x0 = static_cast<int>(b % static_cast<std::size_t>(per_row)) * kChunkCells;
      const int z0 = static_cast<int>(b / static_cast<std::size_t>(per_row)) * kChunkCells;
      const int x1 = std::min(x0 + kChunkCells, grid.cells), z1 = std::min(z0 + kChunkCells, grid.cells);
      chunk.body[lv].first = mesh.vertices.size();
      for (int j = z0 + s; j + s <= z1 - s; j += s)
        for (int i = x0 + s; i + s <= x1 - s; i += s) quad(i, j, s);
      chunk.body[lv].count = mesh.vertices.size() - chunk.body[lv].first;
      for (int edge = level; edge >= 0; --edge)
        for (int side = 0; side < TerrainChunk::kSides; ++side) {
          TerrainChunk::Range& r = chunk.strip[lv][static_cast<std::size_t>(side)][static_cast<std::size_t>(edge)];
          r.first = mesh.vertices.size();
          const int key = 2 + 8 * level + 2 * side;
          switch (side) {
            case 0: strip({x0, z0}, {x1, z0}, {x0 + s, z0 + s}, {x1 - s, z0 + s}, 1 << edge, s, key); break;
            case 1: strip({x1, z0}, {x1, z1}, {x1 - s, z0 + s}, {x1 - s, z1 - s}, 1 << edge, s, key); break;
            case 2: strip({x0, z1}, {x1, z1}, {x0 + s, z1 - s}, {x1 - s, z1 - s}, 1 << edge, s, key); break;
            default: strip({x0, z0}, {x0, z1}, {x0 + s, z0 + s}, {x0 + s, z1 - s}, 1 << edge, s, key); break;
          }
          r.count = mesh.vertices.size() - r.first;
        }
    }
  }
  if (chunks) *chunks = std::move(blocks);
  return mesh;
}

}  // namespace sky
