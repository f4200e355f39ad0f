// The sky: the per-pixel sky's cloud pattern, and the flat view's sky worked out per point of a
// grid over the screen, with its rows the open sea covers left out.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "backends/sdl_gl/gl_frame_state.hpp"
#include "backends/sdl_gl/gl_mesh_cache.hpp"
#include "backends/sdl_gl/gl_renderer.hpp"
#include "backends/sdl_gl/gl_texture_upload.hpp"
#include "backends/sdl_gl/grid_indices.hpp"
#include "engine/physics/terrain_height.hpp"
#include "engine/physics/terrain_registry.hpp"

namespace sky {
namespace {

// A tiling fractal noise for the clouds: value noise on lattices that wrap at the edge.
std::vector<std::uint8_t> cloud_pattern(int size) {
  auto lattice = [](int x, int z, int period, std::uint32_t seed) {
    x = ((x % period) + period) % period;
    z = ((z % period) + period) % period;
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(z) * 0xd8163841u ^ seed;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
  };
  std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float sum = 0, amp = 0.5f, norm = 0;
      for (int o = 0, period = 4; o < 5; ++o, period *= 2) {
        const float fx = static_cast<float>(x) * static_cast<float>(period) / static_cast<float>(size);
        const float fz = static_cast<float>(y) * static_cast<float>(period) / static_cast<float>(size);
        const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
        float tx = fx - static_cast<float>(ix), tz = fz - static_cast<float>(iz);
        tx = tx * tx * (3.0f - 2.0f * tx);
        tz = tz * tz * (3.0f - 2.0f * tz);
        const auto seed = static_cast<std::uint32_t>(o) * 977u;
        const float a = lattice(ix, iz, period, seed), b = lattice(ix + 1, iz, period, seed);
        const float c = lattice(ix, iz + 1, period, seed), d = lattice(ix + 1, iz + 1, period, seed);
        sum += amp * ((a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz);
        norm += amp;
        amp *= 0.5f;
      }
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
          static_cast<std::uint8_t>(std::lround(sum / norm * 255.0f));
    }
  return out;
}

}  // namespace

void GlRenderer::build_sky() {
  {
    // The flat sky's grid: each point shared by the cells around it, so each is worked out once
    // (on a software rasteriser the vertex shader's texture read is dear).
    const std::vector<GLuint> idx = grid_indices(kSkyCellsAcross, kSkyCellsDown);
    glGenVertexArrays(1, &sky_grid_vao_);
    glGenBuffers(1, &sky_grid_ibo_);
    glBindVertexArray(sky_grid_vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sky_grid_ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(GLuint)), idx.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
  }
  {
    constexpr int kCloudSize = 256;
    const std::vector<std::uint8_t> clouds = cloud_pattern(kCloudSize);
    glGenTextures(1, &cloud_tex_);
    glBindTexture(GL_TEXTURE_2D, cloud_tex_);
    upload_mipmapped_texture(GL_R8, GL_RED, kCloudSize, kCloudSize, clouds.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
}

void GlRenderer::draw_sky(const RenderList& list, const FrameState& fs, bool per_grid_point) {
  const GlProgram& program = per_grid_point && flat_sky_program_.valid() ? flat_sky_program_ : sky_program_;
  if (!program.valid()) return;
  program.use();
  program.set("u_clouds", 4);
  const bool grid = &program == &flat_sky_program_;
  if (grid) program.set("u_cells", glm::vec2(kSkyCellsAcross, kSkyCellsDown));
  glActiveTexture(GL_TEXTURE4);
  glBindTexture(GL_TEXTURE_2D, cloud_tex_);
  glActiveTexture(GL_TEXTURE0);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  int triangles = 1;
  if (grid) {
    glBindVertexArray(sky_grid_vao_);
    triangles = 0;
    sky_count_.clear();
    sky_offset_.clear();
    const float hidden = sky_hidden_below(list, fs);
    const glm::mat4 inv = glm::inverse(fs.view_proj);
    auto up = [&](float x, float y) {  // how far up the view ray through an edge of the screen points
      const glm::vec4 far_point = inv * glm::vec4(x, y, 1.0f, 1.0f);
      const glm::vec3 dir = glm::vec3(far_point) / far_point.w - fs.eye;
      return dir.y / std::max(glm::length(dir), 1e-6f);
    };
    constexpr GLsizei kRowIndices = kSkyCellsAcross * 6;
    float below = std::max(up(-1.0f, -1.0f), up(1.0f, -1.0f));  // the highest point of the row's lower edge
    for (unsigned j = 0; j < kSkyCellsDown; ++j) {
      const float y = static_cast<float>(j + 1) / kSkyCellsDown * 2.0f - 1.0f;
      const float above = std::max(up(-1.0f, y), up(1.0f, y));
      const bool covered = std::max(below, above) < hidden;
      below = above;
      if (covered) continue;
      const std::size_t first = static_cast<std::size_t>(j) * kRowIndices;
      if (!sky_count_.empty() && reinterpret_cast<std::size_t>(sky_offset_.back()) / sizeof(GLuint) +
                                         static_cast<std::size_t>(sky_count_.back()) == first)
        sky_count_.back() += kRowIndices;
      else {
        sky_count_.push_back(kRowIndices);
        sky_offset_.push_back(reinterpret_cast<const void*>(first * sizeof(GLuint)));
      }
      triangles += static_cast<int>(kSkyCellsAcross) * 2;
    }
    if (!sky_count_.empty())
      glMultiDrawElements(GL_TRIANGLES, sky_count_.data(), GL_UNSIGNED_INT, sky_offset_.data(),
                          static_cast<GLsizei>(sky_count_.size()));
  } else {
    glBindVertexArray(empty_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glDepthMask(GL_TRUE);
  ++stats_.draw_calls;
  stats_.triangles += triangles;
}

float GlRenderer::sky_hidden_below(const RenderList& list, const FrameState& fs) const {
  // How far up a view ray must point not to meet a surface `height` below the eye within `reach`
  // of it, kept with a margin of about a degree.
  auto beyond = [](float height, float reach) { return -height / std::sqrt(height * height + reach * reach) - 0.02f; };
  if (!list.camera) return -2.0f;
  // The open sea reaches the far clip all around (draw_water's radius), so from above it every
  // view ray further down than its far edge meets it: the sky there is never seen.
  const float over_sea = fs.eye.y - kSeaLevel;
  if (TerrainRegistry::water(list.environment.ground) == WaterKind::OpenSea && over_sea >= 1.0f)
    return beyond(over_sea, std::max(list.camera->far_clip, 1000.0f));
  // Over land the ground is drawn without a gap out to the grid's edge, or to the far plane
  // pulled in for culling where that comes first: a ray that drops below the ground's lowest
  // point before either has met the ground (or a lake over it). Shading those rows of sky only
  // to fail the depth test cost a third of a land level's frame on a software rasteriser.
  if (!list.environment.ground || meshes_->terrain() != list.environment.ground || meshes_->terrain_chunks().empty())
    return -2.0f;
  const float to_edge = kTerrainGrid.half_extent - std::max(std::abs(fs.eye.x), std::abs(fs.eye.z));
  const glm::vec4& far_plane = fs.planes[5];
  const float to_far = glm::dot(glm::vec3(far_plane), fs.eye) + far_plane.w;
  const float over_ground = fs.eye.y - meshes_->lowest_ground();
  if (over_ground < 1.0f || to_edge <= 0.0f) return -2.0f;
  return beyond(over_ground, std::min(to_edge, to_far));
}

}  // namespace sky
