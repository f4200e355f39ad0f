#pragma once
// The full-screen effect stage: takes the rendered scene picture and composes the final one
// with a shader variant per keyword set, named properties, a pool of temporary targets for the
// downsampling chain and a 16^3 colour lookup volume. The composition shader's stages are still
// to be written; today it passes the picture through with whatever keywords were asked.
#include <map>
#include <memory>
#include <string>

#include "backends/sdl_gl/gl_program.hpp"
#include "backends/sdl_gl/render_target_pool.hpp"
#include "engine/render/render_list.hpp"

namespace sky {

class GlPostProcess {
 public:
  GlPostProcess();
  ~GlPostProcess();
  GlPostProcess(const GlPostProcess&) = delete;
  GlPostProcess& operator=(const GlPostProcess&) = delete;

  // Draws `source` (a single-sample target) into the bound framebuffer; returns draw calls.
  int apply(const PostEffectFrame& effect, const GlRenderTarget& source);
  // Plain copy of a texture to the bound framebuffer (no effect).
  void copy(GLuint texture);

  RenderTargetPool& pool() { return pool_; }
  GLuint lut_texture() const { return lut_tex_; }

 private:
  const GlProgram& variant(const std::vector<std::string>& keywords);
  void upload_lut(const std::shared_ptr<const std::vector<std::uint8_t>>& volume);

  GLuint vao_ = 0;
  GlProgram copy_program_;
  std::map<std::string, GlProgram> variants_;
  RenderTargetPool pool_;
  GLuint lut_tex_ = 0;
  const void* lut_source_ = nullptr;
};

}  // namespace sky
