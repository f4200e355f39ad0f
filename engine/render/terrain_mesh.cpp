#include "engine/render/terrain_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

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
  mesh.vertices.reserve(static_cast<std::size_t>(grid.cells) * static_cast<std::size_t>(grid.cells) * 6);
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
  for (int cj = 0; cj < grid.cells; cj += kChunkCells)
    for (int ci = 0; ci < grid.cells; ci += kChunkCells) {
      TerrainChunk chunk;
      chunk.first = mesh.vertices.size();
      for (int j = cj; j < std::min(cj + kChunkCells, grid.cells); ++j)
        for (int i = ci; i < std::min(ci + kChunkCells, grid.cells); ++i) {
          const glm::vec3 p00 = point(i, j), p10 = point(i + 1, j), p01 = point(i, j + 1), p11 = point(i + 1, j + 1);
          // Alternate the diagonal so the facets do not line up into stripes.
          if ((i + j) % 2 == 0) {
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
