#include "backends/sdl_gl/gl_post_process.hpp"

#include <algorithm>

#include "backends/sdl_gl/gl_shaders.hpp"
#include "engine/core/log.hpp"

namespace sky {

GlPostProcess::GlPostProcess() {
  glGenVertexArrays(1, &vao_);
  copy_program_ = GlProgram("copy", gl_shaders::kBlitVertex, gl_shaders::kCompositeFragment);
}

GlPostProcess::~GlPostProcess() {
  glDeleteVertexArrays(1, &vao_);
  if (lut_tex_) glDeleteTextures(1, &lut_tex_);
}

const GlProgram& GlPostProcess::variant(const std::vector<std::string>& keywords) {
  std::vector<std::string> sorted = keywords;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::string key;
  for (const std::string& k : sorted) key += k + ";";
  auto it = variants_.find(key);
  if (it == variants_.end())
    it = variants_.emplace(key, GlProgram("composite " + key, gl_shaders::kBlitVertex, gl_shaders::kCompositeFragment, sorted))
             .first;
  return it->second;
}

void GlPostProcess::upload_lut(const std::shared_ptr<const std::vector<std::uint8_t>>& volume) {
  if (volume.get() == lut_source_) return;
  lut_source_ = volume.get();
  if (lut_tex_) {
    glDeleteTextures(1, &lut_tex_);  // the old volume goes at once, before the new one exists
    lut_tex_ = 0;
  }
  if (!volume) return;
  if (volume->size() != 16u * 16u * 16u * 4u) {
    Log::once("post.lut_size", "colour lookup volume has " + std::to_string(volume->size()) +
                                   " bytes, 16384 expected: lookup skipped");
    return;
  }
  glGenTextures(1, &lut_tex_);
  glBindTexture(GL_TEXTURE_3D, lut_tex_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, 16, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, volume->data());
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum w : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) glTexParameteri(GL_TEXTURE_3D, w, GL_CLAMP_TO_EDGE);
}

void GlPostProcess::copy(GLuint texture) {
  if (!copy_program_.valid()) return;
  copy_program_.use();
  copy_program_.set("_MainTex", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(vao_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

int GlPostProcess::apply(const PostEffectFrame& effect, const GlRenderTarget& source) {
  pool_.begin_frame();
  upload_lut(effect.lut_volume);
  const GlProgram& p = variant(effect.keywords);
  if (!p.valid()) {
    copy(source.colour);
    return 1;
  }
  p.use();
  for (const auto& [name, value] : effect.properties) p.set_any(name.c_str(), value);  // unknown names: no-op
  p.set("_MainTex", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.colour);
  if (lut_tex_) {
    p.set("_LutTex", 2);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_3D, lut_tex_);
    glActiveTexture(GL_TEXTURE0);
  }
  glBindVertexArray(vao_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  return 1;
}

}  // namespace sky
