#include "backends/sdl_gl/gl_texture_upload.hpp"

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backends/sdl_gl/gl_program.hpp"
#include "backends/sdl_gl/sdl_gl_window.hpp"

namespace sky {
namespace {

TEST(GlTextureUploadTest, EachLevelAveragesTwoByTwoRoundingDownTheSizeAsGlDoes) {
  // 3 x 2, one channel, becomes 1 x 1: the average of 10, 20, 30, 40.
  const std::vector<std::uint8_t> level0 = {10, 20, 50, 30, 40, 60};
  EXPECT_EQ(half_size_level(level0, 3, 2, 1), (std::vector<std::uint8_t>{25}));
  // A single row keeps its height of 1: the row counts twice.
  EXPECT_EQ(half_size_level({10, 20, 30, 40}, 4, 1, 1), (std::vector<std::uint8_t>{15, 35}));
  const std::vector<std::uint8_t> rgba = {0, 0, 0, 255, 255, 255, 255, 255};  // 2 x 1: black, white
  EXPECT_EQ(half_size_level(rgba, 2, 1, 4), (std::vector<std::uint8_t>{128, 128, 128, 255}));
}

// The texels of `level` of the bound texture as a shader reads them (swizzle applied), RGBA.
std::vector<std::uint8_t> sampled(GLuint texture, int w, int h, int level) {
  static const char* vs = "void main() { vec2 p = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0; gl_Position = vec4(p, 0, 1); }";
  static const char* fs =
      "uniform sampler2D u_tex; uniform int u_level; out vec4 o;\n"
      "void main() { o = texelFetch(u_tex, ivec2(gl_FragCoord.xy), u_level); }";
  const GlProgram program("texel read", vs, fs);
  GLuint target = 0, fbo = 0, vao = 0;
  glGenTextures(1, &target);
  glBindTexture(GL_TEXTURE_2D, target);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
  glViewport(0, 0, w, h);
  glBindTexture(GL_TEXTURE_2D, texture);
  program.use();
  program.set("u_tex", 0);
  program.set("u_level", level);
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  glDeleteVertexArrays(1, &vao);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  glDeleteTextures(1, &target);
  return out;
}

// A grey picture is kept as grey and alpha and a coloured one whole: either way a shader reads
// the RGBA it was given, at every level of the chain.
TEST(GlTextureUploadTest, PicturesSampleAsTheRgbaTheyWereGivenWhetherGreyOrNot) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions o;
  o.hidden = true;
  o.vsync = false;
  o.width = o.height = 64;
  std::string error;
  const std::unique_ptr<SdlGlWindow> window = SdlGlWindow::create(o, &error);
  if (!window) GTEST_SKIP() << "no GL context: " << error;
  std::vector<std::uint8_t> grey;  // 4 x 4, tones and alphas all different
  for (int i = 0; i < 16; ++i) {
    const auto tone = static_cast<std::uint8_t>(15 * i + 7), alpha = static_cast<std::uint8_t>(250 - 13 * i);
    grey.insert(grey.end(), {tone, tone, tone, alpha});
  }
  std::vector<std::uint8_t> coloured = grey;
  coloured[4 * 5 + 1] = 3;  // one pixel's green off its grey
  EXPECT_TRUE(grey_throughout(grey.data(), 4, 4));
  EXPECT_FALSE(grey_throughout(coloured.data(), 4, 4));
  for (const std::vector<std::uint8_t>* picture : {&grey, &coloured}) {
    const char* what = picture == &grey ? "grey" : "coloured";
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    upload_mipmapped_rgba(4, 4, picture->data());
    EXPECT_EQ(sampled(tex, 4, 4, 0), *picture) << what;
    EXPECT_EQ(sampled(tex, 2, 2, 1), half_size_level(*picture, 4, 4, 4)) << what;
    glDeleteTextures(1, &tex);
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace sky
