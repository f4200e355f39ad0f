#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>

namespace sky::testing {
namespace {

std::string read_asset(const std::string& rel) {
  std::ifstream in(std::string(SKYREND_ASSET_DIR) + "/" + rel);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// An offscreen GL 3.3 core context, or none (the test then skips).
class GlContext {
 public:
  GlContext() {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window_ = SDL_CreateWindow("shader check", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
  }
  ~GlContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool ok() const { return context_ != nullptr; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

// Compiles a stage the way the renderer does: version line, one define per keyword, the source.
GLuint compile(GLenum stage, const std::string& src, const std::vector<std::string>& defines, std::string& log) {
  std::string text = "#version 330 core\n";
  for (const auto& d : defines) text += "#define " + d + " 1\n";
  text += "#line 1\n" + src;
  const GLuint s = glCreateShader(stage);
  const char* p = text.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[4096] = {};
    glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
    log = buf;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

TEST(MobilePostProcessingShader, BothPassesCompileAndLinkForEveryKeywordAlone) {
  GlContext gl;
  if (!gl.ok()) GTEST_SKIP() << "no GL 3.3 context here: " << SDL_GetError();
  const std::string vert = read_asset("shaders/mobile_post_processing.vert");
  const std::string frag = read_asset("shaders/mobile_post_processing.frag");
  ASSERT_FALSE(vert.empty());
  ASSERT_FALSE(frag.empty());

  const std::vector<std::string> keywords = {"BLOOM", "BLUR", "CHROMA", "LUT", "FILTER", "SHARPEN", "DISTORTION"};
  std::vector<std::vector<std::string>> sets = {{}, keywords};
  for (const auto& k : keywords) sets.push_back({k});
  for (bool downsample : {true, false}) {
    for (auto set : sets) {
      std::string label = downsample ? "pass 0" : "pass 1";
      for (const auto& k : set) label += " " + k;
      if (downsample) set.push_back("DOWNSAMPLE_PASS");
      std::string log;
      const GLuint vs = compile(GL_VERTEX_SHADER, vert, set, log);
      ASSERT_NE(vs, 0u) << label << ": " << log;
      const GLuint fs = compile(GL_FRAGMENT_SHADER, frag, set, log);
      ASSERT_NE(fs, 0u) << label << ": " << log;
      const GLuint prog = glCreateProgram();
      glAttachShader(prog, vs);
      glAttachShader(prog, fs);
      glLinkProgram(prog);
      GLint linked = 0;
      glGetProgramiv(prog, GL_LINK_STATUS, &linked);
      EXPECT_EQ(linked, GL_TRUE) << label;
      if (!downsample && set.size() == keywords.size()) {
        // With everything on, the composition reads every property the effect writes.
        for (const char* u : {"_BlurTex", "_MaskTex", "_LutTex", "_BloomColor", "_BloomData", "_LutAmount", "_Color",
                              "_Contrast", "_Brightness", "_Saturation", "_CentralFactor", "_SideFactor", "_Offset",
                              "_FishEye", "_LensDistortion", "_VignetteColor", "_VignetteAmount", "_VignetteSoftness"})
          EXPECT_GE(glGetUniformLocation(prog, u), 0) << u;
      }
      glDeleteProgram(prog);
      glDeleteShader(vs);
      glDeleteShader(fs);
    }
  }
}

}  // namespace
}  // namespace sky::testing
