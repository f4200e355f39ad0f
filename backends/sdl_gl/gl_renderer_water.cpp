// The sea and the lakes: a grid warped to be dense near the camera, lit in the vertex or the
// pixel shader by quality, culled square by square.
#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/sdl_gl/gl_frame_state.hpp"
#include "backends/sdl_gl/gl_mesh_cache.hpp"
#include "backends/sdl_gl/gl_renderer.hpp"
#include "backends/sdl_gl/grid_indices.hpp"
#include "engine/physics/terrain_height.hpp"

namespace sky {
namespace {

constexpr int kWaterGrid = 96;  // quads per side of the water grid
constexpr float kWaterWarp = 0.3f;  // spacing in the middle relative to an even grid
constexpr int kWaterGroupLines = 4;  // the water grid is culled in squares of this many grid steps

}  // namespace

void GlRenderer::build_water_grid() {
  // A grid over -1..1, warped in the vertex shader so it is dense near the camera.
  std::vector<float> grid;
  const int n = kWaterGrid + 1;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const auto u = static_cast<float>(i) / kWaterGrid * 2.0f - 1.0f, v = static_cast<float>(j) / kWaterGrid * 2.0f - 1.0f;
      // Blend of even and squared spacing: fine in the middle, coarse at the far edge.
      auto warp = [](float t) { return t * (kWaterWarp + (1.0f - kWaterWarp) * std::abs(t)); };
      grid.push_back(warp(u));
      grid.push_back(warp(v));
      // The vertex shader squares the warped value (keeping its sign) into the offset.
      if (j == 0) water_lines_.push_back(warp(u) * std::abs(warp(u)));
    }
  // Every grid point for the sea at high; every other one for the sea at medium and for lakes
  // (calm, and mostly hidden under the land); every fourth for the flat view's opaque sea, whose
  // pixels only take the colour of its points.
  for (std::size_t k = 0; k < water_ibos_.size(); ++k) {
    const std::vector<GLuint> indices = grid_indices(kWaterGrid, kWaterGrid, 1u << k);
    glGenBuffers(1, &water_ibos_[k]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, water_ibos_[k]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
  }
  glGenVertexArrays(1, &water_vao_);
  glGenBuffers(1, &water_vbo_);
  glBindVertexArray(water_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, water_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(grid.size() * sizeof(float)), grid.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void GlRenderer::draw_water(const RenderList& list, const FrameState& fs) {
  const WaterKind water = TerrainRegistry::water(list.environment.ground);
  if (water == WaterKind::None) return;
  // The open sea reaches the horizon; lakes end inside the terrain grid.
  const bool open_sea = water == WaterKind::OpenSea;
  const float radius = open_sea ? std::max(list.camera->far_clip, 1000.0f) : kTerrainGrid.half_extent;
  const float step = radius * kWaterWarp * 2.0f / kWaterGrid;
  const glm::vec2 origin = open_sea
                               ? glm::vec2(std::floor(fs.eye.x / step) * step, std::floor(fs.eye.z / step) * step)
                               : glm::vec2(0.0f);
  const QualityProfile& q = quality_profile(quality_);
  const bool opaque = q.flat_view;
  const GlProgram& program =
      water_program(opaque ? WaterLight::Flat : q.simple_water ? WaterLight::PerVertex : WaterLight::PerPixel);
  if (!program.valid()) return;
  program.use();
  program.set("u_origin", origin);
  program.set("u_radius", radius);
  program.set("u_level", kSeaLevel);
  program.set("u_heights", 3);
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, meshes_->height_texture());
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_CULL_FACE);
  if (opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  glBindVertexArray(water_vao_);
  // The lower levels light the sea per vertex and take every other grid point: the waves are
  // long enough for it, and on a software rasteriser every vertex is the main thread's work and
  // every triangle the drawing threads' (the flat view's sea on every fourth point costs about
  // 0.6 ms less a frame than on every other one, on two threads).
  const std::size_t coarseness = !open_sea ? 1 : opaque ? 2 : q.simple_water ? 1 : 0;
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, water_ibos_[coarseness]);
  // Only the squares of the grid in the view (the sea always reaches the horizon, so the far
  // plane pulled in for culling does not count here), and on a lake only those where the ground
  // can be below the water. Each row of quads is drawn from its first such square to its last,
  // in the grid's own order: the sea blends over itself where waves overlap.
  const int groups = kWaterGrid / kWaterGroupLines;
  if (!open_sea && (water_dry_.empty() || water_dry_ground_ != list.environment.ground)) {
    water_dry_ground_ = list.environment.ground;
    water_dry_ = dry_water_groups(radius);
  }
  auto in_view = [&](glm::vec3 mn, glm::vec3 mx) {
    for (std::size_t k = 0; k < 5; ++k) {
      const glm::vec4& p = fs.planes[k];
      const glm::vec3 far_corner(p.x >= 0 ? mx.x : mn.x, p.y >= 0 ? mx.y : mn.y, p.z >= 0 ? mx.z : mn.z);
      if (glm::dot(glm::vec3(p), far_corner) + p.w < 0) return false;
    }
    return true;
  };
  const int stride = 1 << coarseness;
  const int row_quads = kWaterGrid / stride, group_quads = kWaterGroupLines / stride;
  water_count_.clear();
  water_offset_.clear();
  GLsizei total = 0;
  std::size_t run_end = 0;  // index just past the last range, to join ranges that touch
  for (int gz = 0; gz < groups; ++gz) {
    int lo = groups, hi = -1;
    for (int gx = 0; gx < groups; ++gx) {
      if (!open_sea && water_dry_[static_cast<std::size_t>(gz * groups + gx)]) continue;
      auto line = [&](int g) { return water_lines_[static_cast<std::size_t>(g * kWaterGroupLines)] * radius; };
      const glm::vec3 mn(origin.x + line(gx), kSeaLevel - kWaveReach, origin.y + line(gz));
      const glm::vec3 mx(origin.x + line(gx + 1), kSeaLevel + kWaveReach, origin.y + line(gz + 1));
      if (!in_view(mn, mx)) continue;
      lo = std::min(lo, gx);
      hi = gx;
    }
    for (int row = gz * group_quads; hi >= lo && row < (gz + 1) * group_quads; ++row) {
      const auto first = static_cast<std::size_t>((row * row_quads + lo * group_quads) * 6);
      const auto count = static_cast<GLsizei>((hi - lo + 1) * group_quads * 6);
      total += count;
      if (!water_count_.empty() && first == run_end) {
        water_count_.back() += count;
      } else {
        water_count_.push_back(count);
        water_offset_.push_back(reinterpret_cast<const void*>(first * sizeof(GLuint)));
      }
      run_end = first + static_cast<std::size_t>(count);
    }
  }
  if (!water_count_.empty())
    glMultiDrawElements(GL_TRIANGLES, water_count_.data(), GL_UNSIGNED_INT, water_offset_.data(),
                        static_cast<GLsizei>(water_count_.size()));
  glDisable(GL_BLEND);
  ++stats_.draw_calls;
  stats_.triangles += total / 3;
}

std::vector<bool> GlRenderer::dry_water_groups(float radius) const {
  const int groups = kWaterGrid / kWaterGroupLines;
  std::vector<bool> dry(static_cast<std::size_t>(groups * groups), false);
  const std::vector<float>& h = meshes_->height_samples();
  const int n = kTerrainGrid.cells + 1;
  if (h.size() != static_cast<std::size_t>(n * n)) return dry;
  const float step = kTerrainGrid.spacing();
  // The ground's samples under a square and a coarse block's reach around it (a far block's
  // facets join points up to four cells apart): the ground drawn there is no lower than they are.
  const int reach = 1 << (TerrainChunk::kDetailLevels - 1);
  auto sample_range = [&](int g, int& from, int& to) {
    const float a = water_lines_[static_cast<std::size_t>(g * kWaterGroupLines)] * radius;
    const float b = water_lines_[static_cast<std::size_t>((g + 1) * kWaterGroupLines)] * radius;
    from = static_cast<int>(std::floor((a + kTerrainGrid.half_extent) / step)) - reach;
    to = static_cast<int>(std::ceil((b + kTerrainGrid.half_extent) / step)) + reach;
    return from >= -reach && to <= n - 1 + reach;
  };
  for (int gz = 0; gz < groups; ++gz)
    for (int gx = 0; gx < groups; ++gx) {
      int i0 = 0, i1 = 0, j0 = 0, j1 = 0;
      if (!sample_range(gx, i0, i1) || !sample_range(gz, j0, j1)) continue;
      bool above = true;
      for (int j = std::max(j0, 0); above && j <= std::min(j1, n - 1); ++j)
        for (int i = std::max(i0, 0); above && i <= std::min(i1, n - 1); ++i)
          above = h[static_cast<std::size_t>(j * n + i)] > kSeaLevel + kWaveReach;
      dry[static_cast<std::size_t>(gz * groups + gx)] = above;
    }
  return dry;
}

}  // namespace sky
