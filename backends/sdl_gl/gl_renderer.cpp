#include "backends/sdl_gl/gl_renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <stb/stb_image_write.h>

#include "backends/sdl_gl/gl_frame_state.hpp"
#include "backends/sdl_gl/gl_mesh_cache.hpp"
#include "backends/sdl_gl/gl_post_process.hpp"
#include "backends/sdl_gl/gl_shaders.hpp"
#include "backends/sdl_gl/gl_texture_upload.hpp"
#include "backends/sdl_gl/render_target_pool.hpp"
#include "backends/sdl_gl/sdl_gl_window.hpp"
#include "backends/sdl_gl/ui_backdrop.hpp"
#include "backends/sdl_gl/ui_pass.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/terrain_height.hpp"
#include "engine/render/camera_math.hpp"

namespace sky {
namespace {

// Mirrors the "Frame" uniform block (std140: every member is a mat4 or a vec4).
struct GlFrameUniforms {
  glm::mat4 view_proj, inv_view_proj;
  glm::vec4 camera_pos, camera_right, camera_up, sun_dir, sun_colour, ambient, fog;
  glm::vec4 sky_zenith, sky_horizon, sky_ground, water_deep, water_shallow, terrain, backdrop;
};

GlProgram world_program(const char* name, const char* vs, const char* fs, const std::vector<std::string>& keywords = {}) {
  return GlProgram(name, std::string(gl_shaders::kFrameBlock) + vs, std::string(gl_shaders::kFrameBlock) + fs, keywords);
}

void bind_frame_block(const GlProgram& p) {
  // The block index is looked up through the program id the GlProgram keeps private, so bind by
  // querying with the current program.
  GLint id = 0;
  p.use();
  glGetIntegerv(GL_CURRENT_PROGRAM, &id);
  const GLuint index = glGetUniformBlockIndex(static_cast<GLuint>(id), "Frame");
  if (index != GL_INVALID_INDEX) glUniformBlockBinding(static_cast<GLuint>(id), index, 0);
}

}  // namespace

GlRenderer::GlRenderer(SdlGlWindow& window, GlRendererOptions options) : window_(window), options_(options) {
  window_.make_current();
  if (options_.msaa_samples <= 0) {
    const std::string& gpu = window_.gl_renderer_name();
    const bool software = gpu.find("llvmpipe") != std::string::npos || gpu.find("softpipe") != std::string::npos ||
                          gpu.find("Software") != std::string::npos;
    options_.msaa_samples = software ? 1 : 4;
  }
  meshes_ = std::make_unique<GlMeshCache>();
  post_ = std::make_unique<GlPostProcess>();
  const GlProgram::CompilerBatch batch;  // the programs below share one build of the compiler
  ui_ = std::make_unique<UiPass>();
  mesh_program_ = world_program("mesh", gl_shaders::kMeshVertex, gl_shaders::kMeshFragment);
  sky_program_ = world_program("sky", gl_shaders::kSkyVertex, gl_shaders::kSkyFragment);
  flat_sky_program_ = world_program("sky (per grid point)", gl_shaders::kSkyFlatVertex, gl_shaders::kVertexColourFragment);
  // Particles, lines and shadows: one program (the driver holds about 1 MiB for each).
  soft_program_ = world_program("soft shapes", gl_shaders::kSoftShapeVertex, gl_shaders::kSoftShapeFragment);
  for (const GlProgram* p : {&mesh_program_, &sky_program_, &flat_sky_program_, &soft_program_})
    if (p->valid()) bind_frame_block(*p);

  glGenBuffers(1, &frame_ubo_);
  glBindBuffer(GL_UNIFORM_BUFFER, frame_ubo_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(GlFrameUniforms), nullptr, GL_DYNAMIC_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, frame_ubo_);
  glGenVertexArrays(1, &empty_vao_);
  build_sky();
  build_water_grid();

  // Particles: one quad of corners, instanced with (centre, size) and colour.
  const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenVertexArrays(1, &particle_vao_);
  glGenBuffers(1, &particle_quad_vbo_);
  glGenBuffers(1, &particle_vbo_);
  glBindVertexArray(particle_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, particle_quad_vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, particle_vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
  glVertexAttribDivisor(3, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<const void*>(4 * sizeof(float)));
  glVertexAttribDivisor(1, 1);

  // Lines and shadows: position, colour, place across the shape; no size (attribute 3 off).
  glGenVertexArrays(1, &shape_vao_);
  glGenBuffers(1, &shape_vbo_);
  glBindVertexArray(shape_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, shape_vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kShapeFloats * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kShapeFloats * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kShapeFloats * sizeof(float), reinterpret_cast<const void*>(7 * sizeof(float)));
  glBindVertexArray(0);
  if (!shaders_ok()) Log::error("some shaders failed to build: the picture will be incomplete");
}

const GlProgram& GlRenderer::water_program(WaterLight light) {
  const auto k = static_cast<std::size_t>(light);
  if (!water_tried_[k]) {
    water_tried_[k] = true;
    switch (light) {
      case WaterLight::PerPixel:
        water_programs_[k] = world_program("water", gl_shaders::kWaterVertex, gl_shaders::kWaterFragment);
        break;
      case WaterLight::PerVertex:
        water_programs_[k] = world_program("water (vertex lit)", gl_shaders::kWaterVertex, gl_shaders::kWaterFragment,
                                           {"VERTEX_LIT"});
        break;
      case WaterLight::Flat:
        water_programs_[k] = world_program("water (flat)", gl_shaders::kWaterVertex, gl_shaders::kVertexColourFragment,
                                           {"VERTEX_LIT", "FLAT"});
        break;
    }
    if (water_programs_[k].valid()) bind_frame_block(water_programs_[k]);
  }
  if (light != WaterLight::PerPixel && !water_programs_[k].valid())
    return water_program(light == WaterLight::Flat ? WaterLight::PerVertex : WaterLight::PerPixel);
  return water_programs_[k];
}

const GlProgram& GlRenderer::mesh_program(bool flat) {
  if (!flat) return mesh_program_;
  if (!flat_mesh_tried_) {
    flat_mesh_tried_ = true;
    flat_mesh_program_ = world_program("mesh (fog per vertex)", gl_shaders::kMeshVertex, gl_shaders::kMeshFragment,
                                       {"FOG_PER_VERTEX"});
    if (flat_mesh_program_.valid()) bind_frame_block(flat_mesh_program_);
  }
  return flat_mesh_program_.valid() ? flat_mesh_program_ : mesh_program_;
}

GlRenderer::~GlRenderer() {
  window_.make_current();
  glDeleteBuffers(1, &frame_ubo_);
  glDeleteVertexArrays(1, &empty_vao_);
  glDeleteVertexArrays(1, &sky_grid_vao_);
  glDeleteBuffers(1, &sky_grid_ibo_);
  glDeleteTextures(1, &cloud_tex_);
  glDeleteVertexArrays(1, &water_vao_);
  glDeleteBuffers(1, &water_vbo_);
  glDeleteBuffers(static_cast<GLsizei>(water_ibos_.size()), water_ibos_.data());
  glDeleteVertexArrays(1, &particle_vao_);
  glDeleteBuffers(1, &particle_quad_vbo_);
  glDeleteBuffers(1, &particle_vbo_);
  glDeleteVertexArrays(1, &shape_vao_);
  glDeleteBuffers(1, &shape_vbo_);
}

bool GlRenderer::shaders_ok() const {
  return mesh_program_.valid() && sky_program_.valid() && flat_sky_program_.valid() &&
         (!water_tried_[0] || water_programs_[0].valid()) &&
         soft_program_.valid();
}

int GlRenderer::width() const { return window_.drawable_size().x; }
int GlRenderer::height() const { return window_.drawable_size().y; }

bool GlRenderer::needs_scene(glm::ivec2 size, glm::ivec2 view, bool post, bool view_3d) const {
  return post || view != size || (!final_ && (msaa_ || (view_3d && !window_.has_depth())));
}

void GlRenderer::ensure_targets(glm::ivec2 size, glm::ivec2 view, bool post, bool view_3d) {
  const int samples = std::max(1, options_.msaa_samples);
  if (!options_.keep_frame) final_.reset();
  else if (!final_ || final_->width != size.x || final_->height != size.y)
    final_ = std::make_unique<GlRenderTarget>(size.x, size.y, true, 1);
  auto fits = [&](const std::unique_ptr<GlRenderTarget>& t) { return t && t->width == view.x && t->height == view.y; };
  if (!fits(msaa_)) msaa_.reset();
  if (!fits(scene_)) scene_.reset();
  if (!fits(graded_)) graded_.reset();
  if (samples > 1 && !msaa_) {
    msaa_ = std::make_unique<GlRenderTarget>(view.x, view.y, true, samples);
    if (!msaa_->valid()) {
      Log::once("renderer.msaa", "multisampling unavailable: drawing without it");
      options_.msaa_samples = 1;
      msaa_.reset();
    }
  }
  // A multisampled picture resolves only into a target of the very same format, which the
  // window's own buffer need not be, and the window has no depth for a 3D view: both go
  // through scene_ on their way there.
  const bool via_scene = needs_scene(size, view, post, view_3d);
  if (via_scene && !scene_) scene_ = std::make_unique<GlRenderTarget>(view.x, view.y, true, 1);
}

void GlRenderer::upload_frame_uniforms(const RenderList& list, const FrameState& fs, const UiBackdrop& backdrop) {
  const EnvironmentLook& e = list.environment;
  GlFrameUniforms u;
  u.view_proj = fs.view_proj;
  u.inv_view_proj = glm::inverse(fs.view_proj);
  u.camera_pos = glm::vec4(fs.eye, list.time_seconds);
  u.camera_right = glm::vec4(fs.right, fs.pixel_size);
  u.camera_up = glm::vec4(fs.up, 0.0f);
  const glm::vec3 sun = glm::length(e.sun_direction) > 1e-6f ? glm::normalize(e.sun_direction) : glm::vec3(0, -1, 0);
  u.sun_dir = glm::vec4(sun, e.sun_intensity);
  u.sun_colour = glm::vec4(e.sun_colour, 1.0f);
  u.ambient = glm::vec4(e.ambient, 1.0f);
  u.fog = glm::vec4(e.fog_colour, std::max(0.0f, e.fog_density));
  u.sky_zenith = glm::vec4(e.sky_zenith, std::clamp(e.cloud_cover, 0.0f, 1.0f));
  u.sky_horizon = glm::vec4(e.sky_horizon, 1.0f);
  u.sky_ground = glm::vec4(e.sky_ground, 1.0f);
  u.water_deep = glm::vec4(e.water_deep, TerrainRegistry::water(e.ground) == WaterKind::OpenSea ? 1.0f : 0.25f);
  u.water_shallow = glm::vec4(e.water_shallow, 1.0f);
  u.terrain = glm::vec4(kTerrainGrid.half_extent, meshes_->height_texture() && meshes_->terrain() == e.ground ? 1.0f : 0.0f,
                        static_cast<float>(kTerrainGrid.cells + 1), 0.0f);
  u.backdrop = glm::vec4(backdrop.add, backdrop.keep);
  glBindBuffer(GL_UNIFORM_BUFFER, frame_ubo_);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof u, &u);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, frame_ubo_);
}

void GlRenderer::render(const RenderList& list) {
  window_.make_current();
  stats_ = {};
  drawn_ = false;
  const glm::ivec2 size = window_.drawable_size();
  if (size.x <= 0 || size.y <= 0) return;  // minimised
  const QualityProfile& q = quality_profile(quality_);
  // Menus without a 3D view gain nothing from a smaller picture; the flat view has none.
  const bool flat = q.flat_view && list.camera;
  const float scale = list.camera && !flat ? std::clamp(q.render_scale, 0.25f, 1.0f) : 1.0f;
  const glm::ivec2 view = glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(size) * scale)));
  const bool post = list.post_effect.enabled && !flat;
  const bool scaled = view != size;
  ensure_targets(size, view, post, list.camera.has_value());
  if (final_ && !final_->valid()) return;
  GlRenderTarget* out = final_.get();  // where the window-sized picture is made; null: the window
  GlRenderTarget* resolved = needs_scene(size, view, post, list.camera.has_value()) ? scene_.get() : out;
  GlRenderTarget* scene_dst = msaa_ ? msaa_.get() : resolved;
  bind_target(scene_dst, view.x, view.y);
  glDepthMask(GL_TRUE);
  // Where the water is drawn before the sky, the sea blends over the clear colour rather than
  // the sky below the horizon: clear to that colour so the two agree.
  const bool water_first = q.simple_water && list.draw_sky && list.camera && !flat;
  const glm::vec3 clear = water_first ? list.environment.sky_ground : glm::vec3(list.clear_colour);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  // The flat view's sky is drawn on every pixel nothing solid covers: clearing the colour first
  // would write the whole window once more for nothing.
  glClear(flat && list.draw_sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Where the flat view's sky covers every pixel nothing solid does, the HUD's full-window tints
  // under its other pieces are laid on by the 3D view's own shaders.
  const UiBackdrop world_backdrop = flat && list.draw_sky ? leading_backdrop(list.ui, list.canvas_size) : UiBackdrop{};

  if (list.camera) {
    FrameState fs;
    fs.width = view.x;
    fs.height = view.y;
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    fs.view = view_matrix(*list.camera);
    fs.proj = projection_matrix(*list.camera, aspect);
    fs.view_proj = fs.proj * fs.view;
    const glm::mat4 inv_view = glm::inverse(fs.view);
    fs.eye = glm::vec3(inv_view[3]);
    fs.right = glm::normalize(glm::vec3(inv_view[0]));
    fs.up = glm::normalize(glm::vec3(inv_view[1]));
    fs.pixel_size = 2.0f / (fs.proj[1][1] * static_cast<float>(view.y));
    const glm::mat4 m = glm::transpose(fs.view_proj);
    fs.planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& p : fs.planes) p /= glm::length(glm::vec3(p));
    if (q.draw_distance < 1.0f) {
      // Pull the far plane in for culling only: the projection (and the sea reaching the
      // horizon) stays as it is, so only things deep in the fog drop out.
      glm::vec4& far_plane = fs.planes[5];
      const float far_now = glm::dot(glm::vec3(far_plane), fs.eye) + far_plane.w;
      far_plane.w -= far_now * (1.0f - q.draw_distance);
    }

    meshes_->refresh();
    if (list.environment.ground) meshes_->bind_terrain(list.environment.ground);
    upload_frame_uniforms(list, fs, world_backdrop);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Our meshes face outward with cross(b - a, c - a); in this left-handed view that is
    // clockwise on screen.
    glFrontFace(GL_CW);
    // The flat view's sea is opaque and goes first: the ground under it then fails the depth
    // test instead of being shaded and covered. Over the depth just cleared its pixels would all
    // pass, so it writes depth without reading it (about 6 % of a level-1 frame on a software
    // rasteriser); only where two swells overlap at a grazing angle, far off in the haze, does
    // the row drawn later win.
    if (flat) {
      glDepthFunc(GL_ALWAYS);
      draw_water(list, fs);
      glDepthFunc(GL_LEQUAL);
    }
    draw_terrain(list, fs, flat);
    draw_meshes(list, fs, false, flat);
    // The sky goes behind everything solid, drawn after it so only the pixels still empty pay
    // for the clouds; water and see-through things blend over it afterwards. The lower levels
    // draw the sea first as well, so the sky is not shaded under it either.
    if (water_first) draw_water(list, fs);
    if (list.draw_sky) draw_sky(list, fs, flat);
    if (!water_first && !flat) draw_water(list, fs);
    if (q.shadows) draw_shadows(list, fs);
    draw_meshes(list, fs, true, flat);
    draw_particles(list, fs);
    draw_lines(list, fs);
  }

  if (msaa_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved ? resolved->fbo : 0);
    glBlitFramebuffer(0, 0, view.x, view.y, 0, 0, view.x, view.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  GlRenderTarget* shown = resolved;  // the 3D picture as it goes to the window's size
  std::size_t ui_laid_on = 0;        // leading interface tints already laid on the picture
  // The interface's full-window tints under all its other pieces go on in the pass that brings
  // a smaller 3D view to the window's size.
  const UiBackdrop backdrop = scaled ? leading_backdrop(list.ui, list.canvas_size) : UiBackdrop{};
  if (flat) ui_laid_on = world_backdrop.items;  // taken by the 3D view's own pixels
  if (post && scaled && q.effect_in_upscale) {
    bind_target(out, size.x, size.y);
    if (post_->compose_upscaled(list.post_effect, *scene_, backdrop.keep, backdrop.add)) {
      ++stats_.draw_calls;
      shown = out;
      ui_laid_on = backdrop.items;
    }
  }
  if (post && shown != out) {
    // At the 3D view's size the effect works on fewer pixels and one linear copy upscales it: on
    // a software rasteriser that copy costs less than composing on every window pixel (the
    // composition reads two pictures and does the grading's arithmetic).
    if (scaled && !graded_) graded_ = std::make_unique<GlRenderTarget>(view.x, view.y, false, 1);
    GlRenderTarget* graded = scaled ? graded_.get() : out;
    bind_target(graded, size.x, size.y);
    stats_.draw_calls += post_->apply(list.post_effect, *scene_, q.max_blur_passes, q.light_effect);
    shown = graded;
  }
  if (shown != out && scaled) {
    // The smaller 3D view reaches the window's size through a linear copy drawn as a triangle: on
    // llvmpipe that costs about a tenth less than the same copy through glBlitFramebuffer.
    bind_target(out, size.x, size.y);
    if (post_->copy(shown->colour, backdrop.keep, backdrop.add)) {
      ++stats_.draw_calls;
      shown = out;
      ui_laid_on = backdrop.items;
    }
  }
  if (shown != out) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, out ? out->fbo : 0);
    glBlitFramebuffer(0, 0, view.x, view.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, scaled ? GL_LINEAR : GL_NEAREST);
  }
  bind_target(out, size.x, size.y);
  stats_.draw_calls += ui_->draw(list.ui, list.canvas_size, size, q.coarse_ui_mipmaps, ui_laid_on);

  if (out) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, out->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  has_frame_ = out != nullptr;
  // Hand the frame's last pictures to the rasteriser now rather than at the swap, so they are
  // drawn while the caller does the rest of the frame's work.
  glFlush();
  drawn_ = true;
}

void GlRenderer::present() {
  if (!std::exchange(drawn_, false) || !options_.present) return;
  window_.make_current();
  window_.swap();
}

float GlRenderer::ground_hidden_below(const RenderList& list, const FrameState& fs, bool flat) const {
  constexpr float kNowhere = -std::numeric_limits<float>::infinity();
  if (!flat || TerrainRegistry::water(list.environment.ground) == WaterKind::None) return kNowhere;
  if (fs.eye.y < kSeaLevel + kWaveReach) return kNowhere;
  // The lowest a trough reaches: the ground below it is under water wherever the water is drawn
  // (the sea everywhere, a lake over every square where the ground dips under it).
  return kSeaLevel - kWaveReach;
}

void GlRenderer::draw_terrain(const RenderList& list, const FrameState& fs, bool flat) {
  const GlProgram& program = mesh_program(flat);
  if (!list.environment.ground || !program.valid()) return;
  const GLsizei count = meshes_->bind_terrain(list.environment.ground);
  if (count == 0) return;
  program.use();
  program.set("u_model", glm::mat4(1.0f));
  program.set("u_tint", glm::vec4(1.0f));
  program.set("u_add", glm::vec3(0.0f));
  program.set("u_specular", 0.03f);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  // Only the blocks inside the view, each at the detail its distance asks for, in one call. Every
  // block's level is needed first: a side's edge follows the finer of the two blocks there.
  const float detail = quality_profile(quality_).terrain_detail_distance;
  const std::vector<TerrainChunk>& chunks = meshes_->terrain_chunks();
  chunk_level_.assign(chunks.size(), 0);
  if (detail > 0.0f)
    for (std::size_t b = 0; b < chunks.size(); ++b) {
      const TerrainChunk& c = chunks[b];
      const float d = glm::distance(fs.eye, glm::clamp(fs.eye, c.min, c.max));
      chunk_level_[b] = std::min(d < detail ? 0 : d < 2.0f * detail ? 1 : 2, c.levels - 1);
    }
  chunk_first_.clear();
  chunk_count_.clear();
  // On a sea level most blocks are sea bed: drawn, they would only fail the depth test under the
  // water pixel by pixel (about a millisecond of a software rasteriser's frame at level 1).
  const float hidden_below = ground_hidden_below(list, fs, flat);
  for (std::size_t b = 0; b < chunks.size(); ++b) {
    const TerrainChunk& c = chunks[b];
    if (c.max.y < hidden_below || !fs.visible_box(c.min, c.max)) continue;
    const int level = chunk_level_[b];
    if (level == 0 && draw_visible_rows(c, fs)) continue;
    std::array<int, TerrainChunk::kSides> edges{};
    for (std::size_t side = 0; side < edges.size(); ++side) {
      const int n = c.neighbour[side];
      edges[side] = n < 0 ? level : TerrainChunk::edge_level(level, chunk_level_[static_cast<std::size_t>(n)]);
    }
    // Each block its own ranges: merging neighbours into longer ranges measured slower on llvmpipe.
    c.ranges(level, edges, [&](const TerrainChunk::Range& r) {
      chunk_first_.push_back(static_cast<GLint>(r.first));
      chunk_count_.push_back(static_cast<GLsizei>(r.count));
      stats_.triangles += static_cast<int>(r.count / 3);
    });
  }
  if (chunk_first_.empty()) return;
  glMultiDrawArrays(GL_TRIANGLES, chunk_first_.data(), chunk_count_.data(), static_cast<GLsizei>(chunk_first_.size()));
  ++stats_.draw_calls;
}

bool GlRenderer::draw_visible_rows(const TerrainChunk& c, const FrameState& fs) {
  // A block in full detail is its rows of cells one after another (from its -z edge), each row
  // its cells from the -x edge: only the cells from the first to the last of a row that reach
  // into the view are drawn. Each cell's box spans the block's whole height, so a cell left out
  // is surely outside.
  const float width = c.max.x - c.min.x, depth = c.max.z - c.min.z;
  const auto cols = static_cast<std::size_t>(std::lround(width / kTerrainGrid.spacing()));
  const auto rows = static_cast<std::size_t>(std::lround(depth / kTerrainGrid.spacing()));
  const TerrainChunk::Range& body = c.body[0];
  constexpr std::size_t kPerCell = 6;  // two facets
  if (rows < 2 || cols < 1 || body.count != rows * cols * kPerCell) return false;
  bool joined = false;  // the row before was drawn to its end: a row drawn from its start goes on
  for (std::size_t j = 0; j < rows; ++j) {
    const float z0 = c.min.z + depth * static_cast<float>(j) / static_cast<float>(rows);
    const float z1 = c.min.z + depth * static_cast<float>(j + 1) / static_cast<float>(rows);
    auto cell_seen = [&](std::size_t i) {
      const float x0 = c.min.x + width * static_cast<float>(i) / static_cast<float>(cols);
      const float x1 = c.min.x + width * static_cast<float>(i + 1) / static_cast<float>(cols);
      return fs.visible_box({x0, c.min.y, z0}, {x1, c.max.y, z1});
    };
    std::size_t first = 0, last = cols;  // the cells [first, last) are drawn
    if (!fs.visible_box({c.min.x, c.min.y, z0}, {c.max.x, c.max.y, z1})) first = cols;
    while (first < last && !cell_seen(first)) ++first;
    while (last > first && !cell_seen(last - 1)) --last;
    if (first == last) {
      joined = false;
      continue;
    }
    const std::size_t at = body.first + (j * cols + first) * kPerCell, count = (last - first) * kPerCell;
    if (joined && first == 0)
      chunk_count_.back() += static_cast<GLsizei>(count);
    else {
      chunk_first_.push_back(static_cast<GLint>(at));
      chunk_count_.push_back(static_cast<GLsizei>(count));
    }
    joined = last == cols;
    stats_.triangles += static_cast<int>(count / 3);
  }
  return true;
}

void GlRenderer::draw_meshes(const RenderList& list, const FrameState& fs, bool transparent_pass, bool flat) {
  const GlProgram& program = mesh_program(flat);
  if (!program.valid()) return;
  program.use();
  program.set("u_specular", 0.3f);
  glBindVertexArray(meshes_->mesh_vao());
  glEnable(GL_CULL_FACE);
  // Meshes a pixel or two across are drawn as their stand-in boxes, those a few pixels across
  // with a fifth of their facets, and those under a pixel not at all: on a software rasteriser
  // every triangle costs the main thread, however small.
  const float far_pixels = quality_profile(quality_).mesh_detail_pixels;
  const float simple_pixels = quality_profile(quality_).mesh_simple_pixels;
  auto draw_one = [&](const MeshDraw& d, float pixels) {
    const GlMeshCache::Range& r = meshes_->range(d.mesh);
    const bool far = pixels < far_pixels && r.far_count > 0;
    const bool simple = !far && pixels < simple_pixels;
    if (simple) meshes_->want_simple(d.mesh);
    const GLsizei count = far ? r.far_count : simple ? r.simple_count : r.count;
    program.set("u_model", d.model);
    program.set("u_tint", d.tint);
    program.set("u_add", d.add_colour);
    glDrawArrays(GL_TRIANGLES, far ? r.far_first : simple ? r.simple_first : r.first, count);
    ++stats_.draw_calls;
    ++stats_.meshes;
    stats_.triangles += count / 3;
  };
  auto world_sphere = [&](const MeshDraw& d, glm::vec3& centre, float& radius) {
    const GlMeshCache::Range& r = meshes_->range(d.mesh);
    centre = glm::vec3(d.model * glm::vec4(r.centre, 1.0f));
    const float scale = std::max({glm::length(glm::vec3(d.model[0])), glm::length(glm::vec3(d.model[1])),
                                  glm::length(glm::vec3(d.model[2]))});
    radius = r.radius * scale;
  };
  // The sphere's radius in the 3D view's pixels (large when the camera is inside it).
  auto pixels = [&](glm::vec3 centre, float radius) {
    return radius / (std::max(glm::distance(centre, fs.eye), 1e-3f) * fs.pixel_size);
  };
  if (!transparent_pass) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    transparent_.clear();
    for (std::size_t i = 0; i < list.meshes.size(); ++i) {
      const MeshDraw& d = list.meshes[i];
      if (meshes_->range(d.mesh).count == 0 || d.tint.a <= 0.0f) continue;
      glm::vec3 c;
      float rad;
      world_sphere(d, c, rad);
      if (!fs.visible(c, rad)) continue;
      const float px = pixels(c, rad);
      if (far_pixels > 0.0f && px < 0.5f) continue;
      if (d.tint.a < 0.999f) {
        transparent_.push_back(static_cast<int>(i));
        continue;
      }
      draw_one(d, px);
    }
    return;
  }
  if (transparent_.empty()) return;
  // See-through meshes from far to near, without writing depth.
  struct Seen {
    float distance_sq, pixels;
    int index;
  };
  std::vector<Seen> order;
  order.reserve(transparent_.size());
  for (int i : transparent_) {
    glm::vec3 c;
    float rad;
    world_sphere(list.meshes[static_cast<std::size_t>(i)], c, rad);
    order.push_back({glm::dot(c - fs.eye, c - fs.eye), pixels(c, rad), i});
  }
  std::sort(order.begin(), order.end(), [](const Seen& a, const Seen& b) { return a.distance_sq > b.distance_sq; });
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Seen& f : order) draw_one(list.meshes[static_cast<std::size_t>(f.index)], f.pixels);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

bool GlRenderer::screenshot(const std::filesystem::path& png_path) {
  if (!has_frame_ || !final_ || !final_->valid()) {
    Log::warn("screenshot " + png_path.string() + " skipped: no frame has been kept for it yet");
    return false;
  }
  window_.make_current();
  const int w = final_->width, h = final_->height;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, final_->fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL's first row is the bottom one; PNG's is the top.
  const std::size_t row = static_cast<std::size_t>(w) * 3;
  std::vector<unsigned char> line(row);
  for (int y = 0; y < h / 2; ++y) {
    unsigned char* a = pixels.data() + static_cast<std::size_t>(y) * row;
    unsigned char* b = pixels.data() + static_cast<std::size_t>(h - 1 - y) * row;
    std::copy(a, a + row, line.data());
    std::copy(b, b + row, a);
    std::copy(line.data(), line.data() + row, b);
  }
  if (!stbi_write_png(png_path.string().c_str(), w, h, 3, pixels.data(), static_cast<int>(row))) {
    Log::warn("screenshot " + png_path.string() + " could not be written");
    return false;
  }
  return true;
}

}  // namespace sky
