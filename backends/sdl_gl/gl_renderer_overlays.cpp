// The renderer's lighter passes: blob shadows under aircraft, particles and tracer lines.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "backends/sdl_gl/gl_frame_state.hpp"
#include "backends/sdl_gl/gl_renderer.hpp"
#include "engine/physics/terrain_height.hpp"
#include "engine/render/mesh_registry.hpp"

namespace sky {

// Gathers the blobs of all aircraft into scratch_ as world-space triangles, then sends them in one
// draw. Meshes that cast no shadow, are out of height range or lie outside the view are dropped
// before any vertex is made.
void GlRenderer::draw_shadows(const RenderList& list, const FrameState& fs) {
  const TerrainHandle terrain = list.environment.ground;
  if (!terrain) return;
  constexpr float kFadeHeight = 120.0f;  // no shadow above this height over the ground
  const bool has_water = TerrainRegistry::water(terrain) != WaterKind::None;
  scratch_.clear();
  for (const MeshDraw& d : list.meshes) {
    if (!d.shadow || d.tint.a <= 0.0f) continue;
    const glm::vec3 pos(d.model[3]);
    const float ground = terrain_surface_height(terrain, pos.x, pos.z);
    // Below sea level the terrain height is that of the bed, so the shadow goes on the water
    // instead.
    const bool on_water = has_water && ground < kSeaLevel;
    // Waves move about a metre: a shadow on water floats just above them.
    const float surface = on_water ? kSeaLevel + 1.2f : ground;
    const float height = pos.y - surface;
    // The metre of slack keeps shadows of aircraft very low over water: at half a metre above sea
    // level, height is 0.5 - 1.2 = -0.7, which still passes.
    if (height < -1.0f || height > kFadeHeight) continue;
    // Turned with the aircraft's heading, spread a little with height as a soft shadow does.
    const MeshBounds b = MeshRegistry::bounds(d.mesh);
    const glm::vec3 ax(d.model[0]), az(d.model[2]);
    glm::vec2 fwd(az.x, az.z);
    // With the nose straight up or down the z axis has no horizontal part and normalising it would
    // divide by zero. The heading is then taken at right angles to the x axis, which makes side
    // run along that axis.
    if (glm::length(fwd) < 1e-4f) fwd = glm::vec2(-ax.z, ax.x);
    fwd = glm::normalize(fwd);
    const glm::vec2 side(fwd.y, -fwd.x);
    const float spread = 1.0f + height / kFadeHeight;
    // The bounds are in the mesh's own space; the lengths of the model's axes bring in its scale.
    const glm::vec2 half_x = side * (b.half_extents.x * glm::length(ax) * 0.9f * spread);
    const glm::vec2 half_z = fwd * (b.half_extents.z * glm::length(az) * 0.8f * spread);
    // At 60 up, half of kFadeHeight, spread is 1.5 and dark 0.25 for an opaque mesh. Clamping
    // height at 0 keeps dark from passing 0.5 below the surface.
    const float dark = 0.5f * (1.0f - std::max(height, 0.0f) / kFadeHeight) * std::min(1.0f, d.tint.a);
    if (!fs.visible(glm::vec3(pos.x, surface, pos.z), glm::length(half_x + half_z) + 2.0f)) continue;
    // A small grid that follows the drawn ground facet by facet, lifted clear of it.
    constexpr int kSteps = 4;
    auto vertex = [&](int i, int k) {
      const float u = -1.0f + 2.0f * static_cast<float>(i) / kSteps, v = -1.0f + 2.0f * static_cast<float>(k) / kSteps;
      const glm::vec2 xz = glm::vec2(pos.x, pos.z) + half_x * u + half_z * v;
      const float y = on_water ? surface : terrain_surface_height(terrain, xz.x, xz.y) + 0.25f;
      return std::array<float, kShapeFloats>{xz.x, y, xz.y, 0.02f, 0.03f, 0.05f, dark, u, v};
    };
    for (int k = 0; k < kSteps; ++k)
      for (int i = 0; i < kSteps; ++i) {
        // Corners are not shared between cells: 16 cells give 32 triangles, or 96 points of
        // kShapeFloats each.
        const auto a = vertex(i, k), bb = vertex(i + 1, k), c = vertex(i + 1, k + 1), e = vertex(i, k + 1);
        for (const auto* q : {&a, &bb, &c, &a, &c, &e}) scratch_.insert(scratch_.end(), q->begin(), q->end());
      }
  }
  if (scratch_.empty() || !soft_program_.valid()) return;
  soft_program_.use();
  // Particles and lines use this program too, and uniforms keep their values between uses, so each
  // pass sets its own mode and softness.
  soft_program_.set("u_mode", 2);
  soft_program_.set("u_soft_from", 0.35f);
  // This value is read wherever the bound vertex array has no array enabled for attribute 3. It
  // belongs to the context, not to the vertex array.
  glVertexAttrib1f(3, 0.0f);
  glBindVertexArray(shape_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, shape_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blobs blend over the ground without writing depth, so they cannot hide one another or what is
  // drawn later.
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative offsets pull the blob towards the viewer in depth, more on steep slopes, which with
  // the lift keeps it from flickering against the ground.
  glPolygonOffset(-2.0f, -4.0f);
  const auto n = static_cast<GLsizei>(scratch_.size() / kShapeFloats);
  glDrawArrays(GL_TRIANGLES, 0, n);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  ++stats_.draw_calls;
  stats_.triangles += n / 3;
}

// Culls and thins the particles, splits them by blending, and draws each group as instanced quads
// with one call.
void GlRenderer::draw_particles(const RenderList& list, const FrameState& fs) {
  if (list.particles.empty() || !soft_program_.valid()) return;
  // Smoke sorts far to near; light adds up in any order.
  std::vector<std::pair<float, const Particle*>> smoke;
  // Both lists point into list.particles, so they hold only for this call.
  std::vector<const Particle*> light;
  // The lower levels draw every n-th particle and make each count for the n it stands for.
  const float share = std::clamp(quality_profile(quality_).particle_share, 0.1f, 1.0f);
  // Rounding makes the step whole: a share of 0.3 gives 3. The make-up in batch uses this step,
  // not the share, so it matches what is really drawn.
  const int stride = static_cast<int>(std::lround(1.0f / share));
  int index = 0;
  for (const Particle& p : list.particles) {
    // Written as a negated comparison so that a NaN size is dropped too.
    if (!(p.size > 0.0f) || !fs.visible(p.position, p.size)) continue;
    // The count runs over visible particles only, smoke and light together: a stride of 3 keeps
    // the 1st, 4th and 7th.
    if (index++ % stride != 0) continue;
    if (p.additive)
      light.push_back(&p);
    else
      smoke.emplace_back(glm::dot(p.position - fs.eye, p.position - fs.eye), &p);
  }
  // Squared distances give the same order as distances, without the square roots.
  std::sort(smoke.begin(), smoke.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  soft_program_.use();
  soft_program_.set("u_soft_from", 0.35f);
  glBindVertexArray(particle_vao_);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  auto batch = [&](auto begin, auto end, auto get, bool additive) {
    scratch_.clear();
    for (auto it = begin; it != end; ++it) {
      const Particle& p = get(*it);
      glm::vec4 c = p.colour;
      // Light adds up: n times as bright. Smoke covers: as opaque as n layers of it.
      if (stride > 1) {
        // For smoke of opacity 0.5 and a stride of 3, this gives 1 - 0.5^3 = 0.875. The clamp
        // keeps the base of the power within 0..1.
        if (additive) c = glm::vec4(glm::vec3(c) * static_cast<float>(stride), c.a);
        else c.a = 1.0f - std::pow(1.0f - std::clamp(c.a, 0.0f, 1.0f), static_cast<float>(stride));
      }
      scratch_.insert(scratch_.end(), {p.position.x, p.position.y, p.position.z, p.size, c.r, c.g, c.b, c.a});
    }
    if (scratch_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, particle_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), GL_STREAM_DRAW);
    soft_program_.set("u_mode", additive ? 1 : 0);
    if (additive)
      glBlendFunc(GL_ONE, GL_ONE);
    else
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const auto n = static_cast<GLsizei>(scratch_.size() / 8);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, n);
    ++stats_.draw_calls;
    stats_.triangles += 2 * n;
  };
  // Smoke goes first: drawn after the light, it would dim light already added in front of it.
  batch(smoke.begin(), smoke.end(), [](const auto& e) -> const Particle& { return *e.second; }, false);
  batch(light.begin(), light.end(), [](const Particle* p) -> const Particle& { return *p; }, true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderer::draw_lines(const RenderList& list, const FrameState& fs) {
  if (list.lines.empty() || !soft_program_.valid()) return;
  soft_program_.use();
  soft_program_.set("u_soft_from", 0.5f);
  glVertexAttrib1f(3, 0.0f);
  glBindVertexArray(shape_vao_);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  for (bool additive : {false, true}) {
    scratch_.clear();
    for (const LineSegment& l : list.lines) {
      if (l.additive != additive) continue;
      const glm::vec3 dir = l.to - l.from;
      const glm::vec3 mid = (l.from + l.to) * 0.5f;
      // The cross product is at right angles to both the line and the view towards its middle, so
      // the ribbon turns its flat side to the eye.
      glm::vec3 side = glm::cross(dir, mid - fs.eye);
      const float len = glm::length(side);
      // A line of no length, or one pointing straight at the eye, has no sideways direction, and
      // dividing by len would fail.
      if (len < 1e-6f) continue;
      // At least about a pixel and a half wide wherever it is, so far tracers stay visible.
      const float dist = glm::length(mid - fs.eye);
      const float half = 0.5f * std::max(l.width, dist * fs.pixel_size * 1.5f);
      side *= half / len;
      const glm::vec3 p[4] = {l.from - side, l.from + side, l.to + side, l.to - side};
      const float s[4] = {-1, 1, 1, -1};
      // Corners 0 and 1 lie at the start, 2 and 3 at the end; the two triangles share the diagonal
      // from 0 to 2. The place across runs from -1 to 1 and its second part stays 0 along the
      // line.
      for (int i : {0, 1, 2, 0, 2, 3})
        scratch_.insert(scratch_.end(), {p[i].x, p[i].y, p[i].z, l.colour.r, l.colour.g, l.colour.b, l.colour.a, s[i], 0.0f});
    }
    if (scratch_.empty()) continue;
    glBindBuffer(GL_ARRAY_BUFFER, shape_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), GL_STREAM_DRAW);
    soft_program_.set("u_mode", additive ? 1 : 0);
    if (additive)
      glBlendFunc(GL_ONE, GL_ONE);
    else
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const auto n = static_cast<GLsizei>(scratch_.size() / kShapeFloats);
    glDrawArrays(GL_TRIANGLES, 0, n);
    ++stats_.draw_calls;
    stats_.triangles += n / 3;
  }
  // Depth writes must come back on, since clearing the depth buffer obeys this mask as well.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace sky
