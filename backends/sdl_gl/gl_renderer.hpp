#pragma once
// The window's renderer: a forward renderer for the registered meshes under one sun with fog,
// the environment's terrain and animated water, the sky, particles, tracer lines, the full-screen
// effect stage and the UI canvas. Draws into its own frame target, then shows it in the window,
// so the last shown frame can always be read back for a screenshot.
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "backends/sdl_gl/gl_program.hpp"
#include "engine/render/renderer.hpp"

namespace sky {

class SdlGlWindow;
class GlMeshCache;
class GlPostProcess;
class UiPass;
struct UiBackdrop;
struct TerrainChunk;
struct GlRenderTarget;

struct GlRendererOptions {
  // Samples per pixel; 0 picks 4 on a graphics card and 1 on a software rasteriser (llvmpipe),
  // where multisampling costs about as much as the rest of the frame.
  int msaa_samples = 0;
  bool present = true;   // swap the window in present() (benchmarks may not want to)
  // Compose each frame in a texture of its own and copy it to the window, so screenshot() can
  // read the frame last shown. Off, frames go straight to the window: one full-screen copy
  // less, which a software rasteriser feels; the window turns it on for frames it captures.
  bool keep_frame = true;
};

class GlRenderer final : public Renderer {
 public:
  // The window's context must be current. Builds every mesh and atlas up front.
  explicit GlRenderer(SdlGlWindow& window, GlRendererOptions options = {});
  ~GlRenderer() override;

  void render(const RenderList& list) override;
  void present() override;
  bool screenshot(const std::filesystem::path& png_path) override;
  void set_keep_frame(bool on) { options_.keep_frame = on; }
  int width() const override;
  int height() const override;
  RenderStats last_frame_stats() const override { return stats_; }

  // Whether every shader compiled (false means a driver problem; frames then draw little).
  bool shaders_ok() const;

 private:
  struct FrameState;
  // The window-sized target, and the 3D view's targets at `view` size (the render scale).
  void ensure_targets(glm::ivec2 size, glm::ivec2 view, bool post, bool view_3d);
  // Whether the 3D view (or the clear of a frame without one) is drawn in scene_ rather than
  // straight into final_ or the window.
  bool needs_scene(glm::ivec2 size, glm::ivec2 view, bool post, bool view_3d) const;
  // `backdrop`: the HUD's full-window tints the 3D view's pixels take (none: keep 1, add 0).
  void upload_frame_uniforms(const RenderList& list, const FrameState& fs, const UiBackdrop& backdrop);
  // The cloud texture and the flat sky's grid, made once.
  void build_sky();
  // The sky behind everything solid; per grid point of the screen for the flat view, whose rows
  // of cells that the open sea surely covers are left out.
  void draw_sky(const RenderList& list, const FrameState& fs, bool per_grid_point);
  // How far up (the y of a unit view ray) a ray must point for the sky to be seen; -2: anywhere.
  float sky_hidden_below(const RenderList& list, const FrameState& fs) const;
  void draw_terrain(const RenderList& list, const FrameState& fs, bool flat);
  // Highest the waves reach above the water's level (the sum of their amplitudes, and a margin).
  static constexpr float kWaveReach = 1.0f;
  // Ground blocks wholly below this height are hidden under the flat view's opaque water, which
  // goes first; -infinity where they may show (other levels' water is see-through, and from
  // under the surface the ground below it is in view).
  float ground_hidden_below(const RenderList& list, const FrameState& fs, bool flat) const;
  // Adds the ranges of a full-detail block's rows of cells that reach into the view; false when
  // the block's body is not rows of equal length (then the caller draws it whole).
  bool draw_visible_rows(const TerrainChunk& c, const FrameState& fs);
  void draw_meshes(const RenderList& list, const FrameState& fs, bool transparent_pass, bool flat);
  // The flat view's meshes mix the fog in per vertex (built when first drawn); else the full one.
  const GlProgram& mesh_program(bool flat);
  // The water's grid and index buffers, made once.
  void build_water_grid();
  void draw_water(const RenderList& list, const FrameState& fs);
  // Lit per pixel (high), per vertex (medium), or flat: per vertex with the depth and the surf
  // as well, and opaque (low).
  enum class WaterLight { PerPixel, PerVertex, Flat };
  // The seas are built when first drawn (a program held by the driver costs about 1 MiB); each
  // cheaper one falls back to the next dearer when it does not build.
  const GlProgram& water_program(WaterLight light);
  // For a lake `radius` wide: which squares of the water grid lie where the ground is above the
  // highest wave, by the ground's samples (those squares never show).
  std::vector<bool> dry_water_groups(float radius) const;
  void draw_shadows(const RenderList& list, const FrameState& fs);
  void draw_particles(const RenderList& list, const FrameState& fs);
  void draw_lines(const RenderList& list, const FrameState& fs);

  SdlGlWindow& window_;
  GlRendererOptions options_;
  std::unique_ptr<GlMeshCache> meshes_;
  std::unique_ptr<GlPostProcess> post_;
  std::unique_ptr<UiPass> ui_;
  // msaa_, scene_ and graded_ (the effect's output) are at the 3D view's size; final_ at the
  // window's, where the HUD is drawn when frames are kept (else straight on the window).
  std::unique_ptr<GlRenderTarget> msaa_, scene_, graded_, final_;
  GlProgram mesh_program_, sky_program_, flat_sky_program_, soft_program_;  // soft: particles, lines and shadows
  GlProgram flat_mesh_program_;
  bool flat_mesh_tried_ = false;
  std::array<GlProgram, 3> water_programs_;  // by WaterLight
  std::array<bool, 3> water_tried_{};
  GLuint frame_ubo_ = 0, empty_vao_ = 0, cloud_tex_ = 0;
  // The flat sky: a grid of cells about 40 pixels across at 1280x720, finer across the height
  // where the gradient and the haze change fastest near the horizon; its points are numbered row
  // by row and the index buffer makes the cells.
  static constexpr unsigned kSkyCellsAcross = 32, kSkyCellsDown = 36;
  GLuint sky_grid_vao_ = 0, sky_grid_ibo_ = 0;
  GLuint water_vao_ = 0, water_vbo_ = 0;
  std::array<GLuint, 3> water_ibos_{};  // the grid's quads on every 1st, 2nd and 4th point
  // Where each line of the water grid lies, in radii from its centre; and, for a lake, which
  // groups of its cells lie where the ground is above the water (for the lake's ground).
  std::vector<float> water_lines_;
  std::vector<bool> water_dry_;
  TerrainHandle water_dry_ground_;
  GLuint particle_vao_ = 0, particle_quad_vbo_ = 0, particle_vbo_ = 0;
  static constexpr int kShapeFloats = 9;  // a line or shadow point: position, colour, place across
  GLuint shape_vao_ = 0, shape_vbo_ = 0;
  RenderStats stats_;
  bool has_frame_ = false;
  bool drawn_ = false;  // a frame is drawn and not yet shown
  // Scratch lists reused every frame.
  std::vector<int> transparent_;
  std::vector<float> scratch_;
  std::vector<int> chunk_level_;
  std::vector<GLint> chunk_first_;
  std::vector<GLsizei> chunk_count_;
  std::vector<GLsizei> water_count_, sky_count_;
  std::vector<const void*> water_offset_, sky_offset_;
};

}  // namespace sky
