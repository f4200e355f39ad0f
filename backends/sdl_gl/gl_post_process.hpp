#pragma once
// The full-screen effect stage: takes the rendered scene picture and composes the final one with
// the effect's own shaders (assets/shaders/mobile_post_processing.*), one program per pass and
// keyword set. Pass 0 is the downsampling copy the blur chain repeats through a few temporary
// targets; pass 1 composes picture, blur, 16^3 colour lookup, filter, sharpening and vignette.
// When the shader files are missing or a variant does not build, the picture is copied plainly.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl_gl/gl_program.hpp"
#include "backends/sdl_gl/render_target_pool.hpp"
#include "engine/render/render_list.hpp"

namespace sky {

class GlPostProcess {
 public:
  // Reads the effect's shaders from `shader_dir` (empty: the game's asset folder).
  explicit GlPostProcess(std::string shader_dir = {});
  ~GlPostProcess();
  GlPostProcess(const GlPostProcess&) = delete;
  GlPostProcess& operator=(const GlPostProcess&) = delete;

  // Draws `source` (a single-sample target) into the framebuffer bound on entry, with the
  // viewport set on entry; returns draw calls. The bound framebuffer and viewport are the same
  // on return, so later passes (the UI) draw over the result untouched by the effect.
  // `max_blur_passes` shortens a longer downsampling chain (lower quality levels); a chain the
  // effect itself refuses (more than 4 passes) stays refused. `light` leaves out the costliest
  // taps of the composition (sharpening and the colour split), for the lower quality levels, and
  // reads the picture texel by texel: the viewport must then have the source's size.
  int apply(const PostEffectFrame& effect, const GlRenderTarget& source, int max_blur_passes = 4, bool light = false);
  // The light composition drawn over the whole viewport of the bound framebuffer, larger than
  // `source`, in one pass of its own with nothing before it: the glow is worked out from the
  // picture itself instead of a blurred copy (it brightens without a halo), and a full-window
  // tint is laid on as in copy(). On a software rasteriser this costs about what the plain
  // upscale costs, where the blur and a composition at the picture's size each cost a pass of
  // their own. False, with nothing drawn, when the effect blurs the picture itself (which needs
  // the chain) or the variant does not build: the caller then takes apply() and copy().
  bool compose_upscaled(const PostEffectFrame& effect, const GlRenderTarget& source, float keep = 1.0f,
                        glm::vec3 add = glm::vec3(0.0f));
  // Plain copy of a texture over the whole viewport of the bound framebuffer (no effect),
  // filtered as the texture is: with a linear filter it upscales a smaller picture smoothly.
  // Each pixel becomes picture x `keep` + `add`: a full-window tint laid on as it copies.
  // False when the copy's own program does not build (nothing is drawn then).
  bool copy(GLuint texture, float keep = 1.0f, glm::vec3 add = glm::vec3(0.0f));

  RenderTargetPool& pool() { return pool_; }
  GLuint lut_texture() const { return lut_tex_; }
  // False when the effect's shader files could not be read (every frame is then a plain copy).
  bool has_effect_shaders() const { return !vertex_src_.empty() && !fragment_src_.empty(); }

 private:
  // Which of the shader's passes a variant is, with the renderer's own keyword for it.
  enum class Pass {
    Downsample,        // a copy of the blur chain
    Compose,           // the composition
    ComposeTexels,     // the composition drawn at the picture's size, reading it texel by texel
    ComposeOntoWindow  // the composition upscaling the picture, with no blur chain before it
  };
  // The program for this pass and keyword set, built on first use; null when it does not build.
  const GlProgram* variant(const std::vector<std::string>& keywords, Pass pass);
  // The scene's keywords less those this frame leaves out: a lookup whose volume did not upload,
  // and, light, the costliest taps.
  std::vector<std::string> kept_keywords(const PostEffectFrame& effect, bool light) const;
  // The composition's uniforms and textures, the picture on unit 0 and `blur` on its own unit.
  void bind_composition(const GlProgram& p, const PostEffectFrame& effect, const GlRenderTarget& source, GLuint blur);
  void unbind_composition();
  void upload_lut(const std::shared_ptr<const std::vector<std::uint8_t>>& volume);
  // One full-screen triangle from `from` into `to` with the downsampling pass.
  void downsample(const GlProgram& p, const PostEffectFrame& effect, const GlRenderTarget& from,
                  const GlRenderTarget& to);
  // Runs the chain for `passes`; returns the texture to read as the blur (the source itself
  // when there is no chain) and leaves `result` holding the borrowed target to hand back.
  GLuint blur_chain(const PostEffectFrame& effect, int passes, const std::vector<std::string>& keywords,
                    const GlRenderTarget& source, GlRenderTarget*& result, int& draw_calls);
  // Triangles with no vertex data (the shaders place them): 3 vertices for one over the target.
  void draw_triangles(int vertices);

  GLuint vao_ = 0;
  GlProgram copy_program_;
  bool copy_tried_ = false;
  std::string vertex_src_, fragment_src_;
  std::map<std::string, GlProgram> variants_;
  RenderTargetPool pool_;
  GLuint lut_tex_ = 0;
  GLuint white_tex_ = 0;
  const void* lut_source_ = nullptr;
};

}  // namespace sky
