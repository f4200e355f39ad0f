/*
 * Compiles the post-processing shaders on a real OpenGL 3.3 context and draws with them, so that
 * shader errors and wrong colours show up in a test run. One part builds both passes for a range
 * of keyword sets and checks linking and uniforms. The other takes a plan from a live effect in a
 * small world, draws an 8 x 8 picture with the plan's keywords, textures and properties, and
 * compares the pixels read back with the source, with computed colours or with a second pass. All
 * of it needs a current context, and the tests skip where none can be made.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <map>

#include "backends/sdl_gl/gl_driver_pin.hpp"
#include "engine/core/world.hpp"
#include "game/aircraft/effects/lut_strips.hpp"
#include "game/aircraft/effects/mobile_post_processing_desert.hpp"

namespace sky::testing {
namespace {

// A file that cannot be opened gives an empty string, not an error, which is why the compile test
// asserts that both sources have text.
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
    // Has to come before SDL_Init, which reads the variable to choose its driver. A driver already
    // named in the environment is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    // These attributes apply to what is created afterwards, so they are set before the window and
    // the context. A failure at any step leaves context_ null, which ok() reports.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window_ = SDL_CreateWindow("shader check", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (context_) pin_gl_driver_for_leak_reports();
  }
  ~GlContext() {
    // The context goes before the window it was made for, and both before the video subsystem.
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
  // Restarts the count so that line numbers in the log match the asset file, however many defines
  // were put in front.
  text += "#line 1\n" + src;
  const GLuint s = glCreateShader(stage);
  const char* p = text.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  // On failure the log is filled and 0 returned, which is never the name of a shader. On success
  // the log is left as it was.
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

  // EXACT_TEXELS is the renderer's own, for the lighter levels; so is WINDOW_PASS, which reads
  // no blurred copy and is built alone and with the light composition's keywords.
  const std::vector<std::string> keywords = {"BLOOM",   "BLUR",       "CHROMA",     "LUT",
                                             "FILTER",  "SHARPEN",    "DISTORTION", "EXACT_TEXELS"};
  // Four sets here and one for each of the eight keywords make twelve. Each is built for both
  // passes, so 24 programs in all.
  std::vector<std::vector<std::string>> sets = {{}, keywords, {"WINDOW_PASS"}, {"WINDOW_PASS", "BLOOM", "FILTER", "LUT"}};
  for (const auto& k : keywords) sets.push_back({k});
  for (bool downsample : {true, false}) {
    // The set is a copy, so the DOWNSAMPLE_PASS added below does not stay in the list for the
    // second pass.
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
      // Only the full list has eight entries; the other sets have four at most. A uniform the
      // linked program does not use has location -1, so each check shows that the shader really
      // reads the property.
      if (!downsample && set.size() == keywords.size()) {
        // With everything on, the composition reads every property the effect writes.
        for (const char* u : {"_BlurTex", "_MaskTex", "_LutTex", "_BloomColor", "_BloomData", "_LutAmount", "_Color",
                              "_Contrast", "_Brightness", "_Saturation", "_CentralFactor", "_SideFactor", "_Offset",
                              "_FishEye", "_LensDistortion", "_VignetteColor", "_VignetteAmount", "_VignetteSoftness"})
          EXPECT_GE(glGetUniformLocation(prog, u), 0) << u;
      }
      // Relies on WINDOW_PASS being the first entry of both window sets.
      if (!downsample && !set.empty() && set.front() == "WINDOW_PASS") {
        for (const char* u : {"_GridCells", "_TintKeep", "_TintAdd", "_VignetteColor"}) {
          EXPECT_GE(glGetUniformLocation(prog, u), 0) << u;
        }
      }
      glDeleteProgram(prog);
      glDeleteShader(vs);
      glDeleteShader(fs);
    }
  }
}

// Draws a small picture through the composition pass with the uniforms of a real plan and reads
// the result back: what the renderer will do, at 8 x 8 pixels.
class CompositionRun {
 public:
  static constexpr int kSize = 8;

  // The test picture: a smooth ramp of colours, opaque.
  static glm::vec3 source_colour(int x, int y) {
    // Samples at pixel centres: red runs from 0.0625 at x = 0 to 0.9375 at x = 7. Blue alternates
    // between 0.25 and 0.75 like a chessboard, so a blur or a shift by one pixel changes it
    // strongly.
    return {(x + 0.5f) / kSize, (y + 0.5f) / kSize, 0.25f + 0.5f * ((x + y) % 2)};
  }

  // `onto_window`: as the renderer's pass onto the window (one cell of its grid, no tint).
  std::vector<glm::vec3> draw(const PostEffectPlan& plan, std::string& log, bool onto_window = false) {
    const std::string vert = read_asset("shaders/mobile_post_processing.vert");
    const std::string frag = read_asset("shaders/mobile_post_processing.frag");
    // A copy, so that the same plan can be drawn again without WINDOW_PASS.
    std::vector<std::string> keywords = plan.keywords;
    if (onto_window) keywords.push_back("WINDOW_PASS");
    const GLuint vs = compile(GL_VERTEX_SHADER, vert, keywords, log);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, frag, keywords, log);
    // An empty result means a stage did not compile, with the reason in the log. Callers check for
    // it before they index the pixels.
    if (!vs || !fs) return {};
    const GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    glUseProgram(prog);

    // Rows go up in the order glReadPixels later returns them, so pixel (x, y) is entry y * kSize
    // + x on both sides.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // The cast to a byte cuts off the fraction, so round first: 0.0625 * 255 = 15.94 becomes
        // 16, not 15.
        const glm::vec3 c = glm::round(source_colour(x, y) * 255.0f);
        pixels.insert(pixels.end(), {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255});
      }
    GLuint tex[3];
    glGenTextures(3, tex);
    bind_2d(0, tex[0], kSize, kSize, pixels.data());
    const ImageHandle mask = plan.mask_texture ? plan.mask_texture : white_texture();
    bind_2d(2, tex[1], mask->width, mask->height, mask->rgba.data());
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_3D, tex[2]);
    const LutVolume lut = plan.texture("_LutTex").volume;
    // The size is fixed here, so 16 x 16 x 16 x 4 = 16384 bytes are read from the volume and it
    // must hold that many.
    if (lut) glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, 16, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, lut->data());
    // Linear, unlike the 2D textures: with 16 entries along an axis, the colours in between have
    // to be interpolated.
    for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_3D, p, GL_LINEAR);
    for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) glTexParameteri(GL_TEXTURE_3D, p, GL_CLAMP_TO_EDGE);
    // Samplers take the number of a texture unit, which must match the units bound above.
    // glUniform calls act on the program in use, so glUseProgram has to come first.
    glUniform1i(glGetUniformLocation(prog, "_MainTex"), 0);
    glUniform1i(glGetUniformLocation(prog, "_BlurTex"), 0);  // the unblurred picture
    glUniform1i(glGetUniformLocation(prog, "_MaskTex"), 2);
    glUniform1i(glGetUniformLocation(prog, "_LutTex"), 3);
    glUniform4f(glGetUniformLocation(prog, "_MainTex_TexelSize"), 1.0f / kSize, 1.0f / kSize, kSize, kSize);
    set_properties(prog, plan);

    GLuint target, fbo, vao;
    glGenTextures(1, &target);
    // Unit 4 leaves the inputs on units 0, 2 and 3 bound. Null data allocates the storage without
    // filling it.
    bind_2d(4, target, kSize, kSize, nullptr);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    glViewport(0, 0, kSize, kSize);
    // A core profile does not draw without a vertex array bound. No attributes are set up, so the
    // vertex shader has to place its vertices without them.
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    if (onto_window) {
      glUniform2f(glGetUniformLocation(prog, "_GridCells"), 1.0f, 1.0f);
      glUniform1f(glGetUniformLocation(prog, "_TintKeep"), 1.0f);
    }
    // Two triangles for the window pass, one for the composition.
    glDrawArrays(GL_TRIANGLES, 0, onto_window ? 6 : 3);
    std::vector<std::uint8_t> out(kSize * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, out.data());

    glDeleteVertexArrays(1, &vao);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &target);
    glDeleteTextures(3, tex);
    glDeleteProgram(prog);
    glDeleteShader(vs);
    glDeleteShader(fs);
    std::vector<glm::vec3> colours;
    for (int i = 0; i < kSize * kSize; ++i) colours.push_back(glm::vec3(out[i * 4], out[i * 4 + 1], out[i * 4 + 2]) / 255.0f);
    return colours;
  }

 private:
  // Leaves its unit active and the texture bound. The filter has to be set because the default one
  // expects mipmaps, and with only level 0 the texture would be incomplete. Nearest also keeps
  // neighbouring texels from mixing.
  static void bind_2d(int unit, GLuint tex, int w, int h, const void* data) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, p, GL_NEAREST);
    for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, p, GL_CLAMP_TO_EDGE);
  }
  // Every property by name, as a float or a vec4 according to the uniform's declared type.
  static void set_properties(GLuint prog, const PostEffectPlan& plan) {
    // The declared types are collected first because a glUniform call that does not match the type
    // is an error and leaves the value unchanged. Properties the program does not use are skipped.
    GLint count = 0;
    glGetProgramiv(prog, GL_ACTIVE_UNIFORMS, &count);
    std::map<std::string, GLenum> types;
    for (GLint i = 0; i < count; ++i) {
      char name[128];
      GLint size = 0;
      GLenum type = 0;
      glGetActiveUniform(prog, i, sizeof name, nullptr, &size, &type, name);
      types[name] = type;
    }
    for (const auto& [name, v] : plan.properties) {
      auto it = types.find(name);
      if (it == types.end()) continue;
      const GLint loc = glGetUniformLocation(prog, name.c_str());
      // A float takes only the x of the stored vector; whatever is not a float is set as a vec4.
      if (it->second == GL_FLOAT) glUniform1f(loc, v.x);
      else glUniform4f(loc, v.x, v.y, v.z, v.w);
    }
  }
};

class CompositionTest : public ::testing::Test {
 protected:
  // Declared first, so the context is made before the world and outlives it.
  GlContext gl;
  World w;
  MobilePostProcessing* fx = nullptr;
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so fx is not used while it is null.
    if (!gl.ok()) GTEST_SKIP() << "no GL 3.3 context here";
    w.scenes().register_scene("t", [this](World& world) { fx = &world.create_object("cam").add<MobilePostProcessingDESERT>(); });
    w.scenes().load("t");
    w.run_frame(1.0 / 60);
    w.run_frame(1.0 / 60);
  }
  // Takes the worst channel of the worst pixel, so one bad pixel is not averaged away. The source
  // here is not rounded to bytes, so up to 0.5/255 of the result comes from the upload alone.
  float largest_change(const std::vector<glm::vec3>& out) {
    float worst = 0;
    for (int y = 0; y < CompositionRun::kSize; ++y)
      for (int x = 0; x < CompositionRun::kSize; ++x) {
        const glm::vec3 d = glm::abs(out[y * CompositionRun::kSize + x] - CompositionRun::source_colour(x, y));
        worst = std::max(worst, std::max(d.r, std::max(d.g, d.b)));
      }
    return worst;
  }
};

TEST_F(CompositionTest, NeutralSettingsLeaveThePictureAsItIs) {
  fx->ImageFiltering = true;  // filter at its defaults, a neutral lookup at full strength
  fx->LUT = true;
  fx->LutAmount = 1;
  fx->SourceLut = neutral_lut_strip();
  w.run_frame(1.0 / 60);
  std::string log;
  const std::vector<glm::vec3> out = CompositionRun().draw(fx->on_render_image(8, 8), log);
  ASSERT_FALSE(out.empty()) << log;
  // Two and a half byte steps leave room for rounding in the picture, the lookup and the target.
  EXPECT_LT(largest_change(out), 2.5f / 255);
}

TEST_F(CompositionTest, TheVignetteDarkensTheCornersAndLeavesTheCentre) {
  fx->Vignette = true;
  fx->VignetteAmount = 0.45f;
  fx->VignetteSoftness = 0.2f;
  std::string log;
  const std::vector<glm::vec3> out = CompositionRun().draw(fx->on_render_image(8, 8), log);
  ASSERT_FALSE(out.empty()) << log;
  // Pixel (0, 0) starts with a length of about 0.27, so this limit is met only if it is darkened
  // almost to black.
  EXPECT_LT(glm::length(out[0]), 0.02f) << "corner";
  // With an even size no pixel sits exactly in the middle; (4, 4) has its centre at 0.5625 on both
  // axes.
  const int centre = 4 * CompositionRun::kSize + 4;
  EXPECT_LT(glm::length(out[centre] - CompositionRun::source_colour(4, 4)), 0.02f) << "centre";
}

TEST_F(CompositionTest, ContrastTurnsAboutMidGreyAndBrightnessLifts) {
  fx->ImageFiltering = true;
  fx->Contrast = 1;  // doubles distances from mid grey
  fx->Brightness = 0.2f;  // lifts by 0.1
  std::string log;
  const std::vector<glm::vec3> out = CompositionRun().draw(fx->on_render_image(8, 8), log);
  ASSERT_FALSE(out.empty()) << log;
  // The colour here is (0.4375, 0.5625, 0.75). The formula gives 0.475, 0.725 and 1.1, which is
  // clamped to 1, so values below and above mid grey and one that overflows are all covered.
  const glm::vec3 in = CompositionRun::source_colour(3, 4);
  const glm::vec3 expected = glm::clamp((in - 0.5f) * 2.0f + 0.5f + 0.1f, 0.0f, 1.0f);
  EXPECT_LT(glm::length(out[4 * CompositionRun::kSize + 3] - expected), 0.02f);
}

// The pass onto the window grades as the composition does (its filter is written as one matrix
// there, and its glow reads the picture itself, which these runs also give the composition).
TEST_F(CompositionTest, ThePassOntoTheWindowGradesAsTheComposition) {
  fx->ImageFiltering = true;
  fx->Color = {1.1f, 0.95f, 0.9f, 1};
  fx->Contrast = 0.3f;
  fx->Brightness = 0.1f;
  fx->Saturation = 0.4f;
  fx->Bloom = true;
  fx->BloomAmount = 0.5f;
  fx->BloomThreshold = 0.5f;
  w.run_frame(1.0 / 60);
  std::string log;
  PostEffectPlan plan = fx->on_render_image(8, 8);
  std::erase(plan.keywords, std::string("SHARPEN"));  // left out where the pass onto the window runs
  const std::vector<glm::vec3> composed = CompositionRun().draw(plan, log);
  const std::vector<glm::vec3> onto_window = CompositionRun().draw(plan, log, true);
  // If one draw failed, the sizes differ, 64 against 0. If both failed they are equal, which the
  // next check catches.
  ASSERT_EQ(composed.size(), onto_window.size()) << log;
  ASSERT_FALSE(composed.empty()) << log;
  float worst = 0;
  for (std::size_t i = 0; i < composed.size(); ++i) {
    const glm::vec3 d = glm::abs(composed[i] - onto_window[i]);
    worst = std::max(worst, std::max(d.r, std::max(d.g, d.b)));
  }
  // Both results are whole byte steps, so this allows a difference of one step but not two.
  EXPECT_LE(worst, 1.5f / 255);
  // Without this, two passes that both ignored the settings would agree and pass.
  EXPECT_GT(largest_change(onto_window), 0.1f) << "the settings do change the picture";
}

}  // namespace
}  // namespace sky::testing
