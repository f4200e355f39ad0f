/*
 * Draws the scene picture through a full-screen shader whose features are switched by keywords,
 * one program per keyword set and pass. The shader text is read once, at construction; apply()
 * then uploads the colour lookup, trims the keywords, picks a program, runs the blur chain through
 * borrowed targets and composes into the framebuffer bound on entry. compose_upscaled() does it in
 * a single draw without a chain, and copy() stands in when there is no program. The lookup must be
 * uploaded before the keywords are trimmed, because trimming asks whether that upload worked.
 */
#include "backends/sdl_gl/gl_post_process.hpp"

#include <algorithm>

#include "backends/sdl_gl/gl_shaders.hpp"
#include "engine/core/asset_directory.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"

namespace sky {
namespace {

// Texture units of the composition pass.
constexpr int kMainUnit = 0, kBlurUnit = 1, kLutUnit = 2, kMaskUnit = 3;

// A file that cannot be read gives an empty string, which has_effect_shaders() takes as "no
// shader".
std::string read_text(const std::string& path) { return read_text_file(path).value_or(""); }

// A keyword becomes a "#define" line, so only identifier letters are let through: anything
// else would be pasted into the shader source.
bool plain_identifier(const std::string& k) {
  // A macro name may not begin with a digit, though digits are fine further on.
  if (k.empty() || (k[0] >= '0' && k[0] <= '9')) return false;
  return std::all_of(k.begin(), k.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool has(const std::vector<std::string>& keywords, const char* k) {
  return std::find(keywords.begin(), keywords.end(), k) != keywords.end();
}

// One texel's size in x and y, the whole size in z and w: 640 x 360 gives (1/640, 1/360, 640,
// 360).
glm::vec4 texel_size(const GlRenderTarget& t) {
  return {1.0f / static_cast<float>(t.width), 1.0f / static_cast<float>(t.height), static_cast<float>(t.width),
          static_cast<float>(t.height)};
}

}  // namespace

GlPostProcess::GlPostProcess(std::string shader_dir) {
  // Holds no attributes, but a core profile context refuses glDrawArrays with no vertex array
  // bound.
  glGenVertexArrays(1, &vao_);
  if (shader_dir.empty()) shader_dir = (AssetDirectory::get() / "shaders").string();
  vertex_src_ = read_text(shader_dir + "/mobile_post_processing.vert");
  fragment_src_ = read_text(shader_dir + "/mobile_post_processing.frag");
  if (!has_effect_shaders()) {
    Log::once("post.shader_files", "full-screen effect shaders not found in " + shader_dir +
                                       ": the picture is shown without the effect");
    // One file is no use without the other, so a half that was read is dropped too; variant() then
    // returns null on every call.
    vertex_src_.clear();
    fragment_src_.clear();
  }
  // Stands in for the mask: every sample reads 1 in all four channels.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_tex_);
  glBindTexture(GL_TEXTURE_2D, white_tex_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps; with a single level the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Needs the GL context still current, also for the programs in the members, which are deleted
// after this body.
GlPostProcess::~GlPostProcess() {
  glDeleteVertexArrays(1, &vao_);
  if (lut_tex_) glDeleteTextures(1, &lut_tex_);
  if (white_tex_) glDeleteTextures(1, &white_tex_);
}

// Sorting and removing repeats make the key independent of how the scene lists its keywords: LUT,
// BLOOM, LUT gives "BLOOM;LUT;" for Compose and "BLOOM;LUT;DOWNSAMPLE_PASS;" for Downsample. The
// pass keyword is added after the sort, so it comes last.
const GlProgram* GlPostProcess::variant(const std::vector<std::string>& keywords, Pass pass) {
  if (!has_effect_shaders()) return nullptr;
  std::vector<std::string> sorted;
  for (const std::string& k : keywords) {
    if (k == "DOWNSAMPLE_PASS" || k == "EXACT_TEXELS" || k == "WINDOW_PASS") continue;  // ours to choose
    if (!plain_identifier(k)) {
      Log::once("post.keyword." + k, "full-screen effect keyword \"" + k + "\" is not a plain name: ignored");
      continue;
    }
    sorted.push_back(k);
  }
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  switch (pass) {
    case Pass::Downsample: sorted.push_back("DOWNSAMPLE_PASS"); break;
    case Pass::ComposeTexels: sorted.push_back("EXACT_TEXELS"); break;
    case Pass::ComposeOntoWindow: sorted.push_back("WINDOW_PASS"); break;
    case Pass::Compose: break;
  }
  // No accepted keyword can contain ";", so two different sets cannot run together into one key.
  std::string key;
  for (const std::string& k : sorted) key += k + ";";
  auto it = variants_.find(key);
  // A program that failed to build is kept in the map as well, so it is compiled once and not
  // again every frame.
  if (it == variants_.end()) {
    it = variants_.emplace(key, GlProgram("mobile post processing " + key, vertex_src_, fragment_src_, sorted)).first;
    if (!it->second.valid())
      Log::once("post.variant." + key, "full-screen effect variant " + key + " does not build: plain copy instead");
  }
  // Map entries do not move when others are added, so apply() can hold this pointer while the blur
  // chain builds its own variant.
  return it->second.valid() ? &it->second : nullptr;
}

// Call after upload_lut(): lut_tex_ must already speak for this effect's volume.
std::vector<std::string> GlPostProcess::kept_keywords(const PostEffectFrame& effect, bool light) const {
  // A lookup whose volume did not upload would grade every colour to black: leave it out.
  // Light: sharpening (four taps) and the colour split (three) would run on every window pixel.
  const bool drop_lut = !lut_tex_ && has(effect.keywords, "LUT");
  std::vector<std::string> kept;
  for (const std::string& k : effect.keywords)
    if (!(drop_lut && k == "LUT") && !(light && (k == "SHARPEN" || k == "CHROMA"))) kept.push_back(k);
  return kept;
}

void GlPostProcess::upload_lut(const std::shared_ptr<const std::vector<std::uint8_t>>& volume) {
  if (volume.get() == lut_source_) return;
  // Noted before the checks below, so a volume of the wrong size is turned down once and later
  // frames stop at the test above, with lut_tex_ still 0.
  lut_source_ = volume.get();
  if (lut_tex_) {
    glDeleteTextures(1, &lut_tex_);  // the old volume goes at once, before the new one exists
    lut_tex_ = 0;
  }
  if (!volume) return;
  // glTexImage3D reads exactly this many bytes from the pointer, so a shorter volume must not get
  // that far.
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
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAX_LEVEL, 0);
  // With the default repeat, the linear filter would blend the darkest and brightest ends of each
  // axis into each other.
  for (GLenum w : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) glTexParameteri(GL_TEXTURE_3D, w, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_3D, 0);
}

// The three states stay off on return; a later pass that wants depth, blending or culling must
// turn it on itself.
void GlPostProcess::draw_triangles(int vertices) {
  glBindVertexArray(vao_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, 0, vertices);
  glBindVertexArray(0);
}

bool GlPostProcess::copy(GLuint texture, float keep, glm::vec3 add) {
  // Made on first use, not at start (a program held by the driver costs about 1 MiB): only a
  // smaller 3D view or missing effect shaders want it.
  if (!copy_tried_) {
    // Set before building, so a copy program that fails is not tried again each frame.
    copy_tried_ = true;
    copy_program_ = GlProgram("copy", gl_shaders::kBlitVertex, gl_shaders::kCompositeFragment);
  }
  if (!copy_program_.valid()) return false;
  copy_program_.use();
  copy_program_.set("_MainTex", 0);
  copy_program_.set("u_keep", keep);
  copy_program_.set("u_add", add);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  draw_triangles(3);
  return true;
}

void GlPostProcess::downsample(const GlProgram& p, const PostEffectFrame& effect, const GlRenderTarget& from,
                               const GlRenderTarget& to) {
  bind_target(&to, to.width, to.height);
  p.use();
  // The effect's values go in first, so that a property named like one of the uniforms below
  // cannot override it.
  for (const auto& [name, value] : effect.properties) p.set_any(name.c_str(), value);
  p.set("_MainTex", kMainUnit);
  // The size of the picture being read, not of the target being written.
  p.set("_MainTex_TexelSize", texel_size(from));
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
  glBindTexture(GL_TEXTURE_2D, from.colour);
  draw_triangles(3);
}

GLuint GlPostProcess::blur_chain(const PostEffectFrame& effect, int passes, const std::vector<std::string>& keywords,
                                 const GlRenderTarget& source, GlRenderTarget*& result, int& draw_calls) {
  // Stays null on every path that returns the source, which tells the caller there is nothing to
  // release.
  result = nullptr;
  if (passes < 1 || passes > 4) {
    if (passes > 4) Log::once("post.blur_passes", "blur chain of " + std::to_string(passes) + " passes: unblurred picture used");
    return source.colour;
  }
  const GlProgram* p = variant(keywords, Pass::Downsample);
  if (!p) return source.colour;

  // From a 1280 x 720 picture, one or two passes end at 640 x 360, three or four at 320 x 180.
  // Four passes also borrow 160 x 90 (b) and 80 x 45 (c).
  const int first_div = passes <= 2 ? 2 : 4;
  auto borrow = [&](int div) { return pool_.get_temporary(source.width / div, source.height / div); };
  GlRenderTarget* a = borrow(first_div);
  GlRenderTarget* b = passes >= 2 ? borrow(first_div * 2) : nullptr;
  GlRenderTarget* c = passes == 4 ? borrow(16) : nullptr;
  // Leaves out a, which on success goes to the caller with the blurred picture in it.
  auto hand_back = [&] {
    for (GlRenderTarget* t : {b, c})
      if (t) pool_.release(t);
  };
  if (!a->valid() || (b && !b->valid()) || (c && !c->valid())) {
    hand_back();
    pool_.release(a);
    return source.colour;
  }

  // Each chain goes down and comes back up to end in a, so four passes take five copies. No step
  // reads the target it writes, which GL leaves undefined.
  std::vector<std::pair<const GlRenderTarget*, const GlRenderTarget*>> copies;
  switch (passes) {
    case 1: copies = {{&source, a}}; break;
    case 2: copies = {{&source, b}, {b, a}}; break;
    case 3: copies = {{&source, a}, {a, b}, {b, a}}; break;
    default: copies = {{&source, a}, {a, b}, {b, c}, {c, b}, {b, a}}; break;
  }
  for (const auto& [from, to] : copies) {
    downsample(*p, effect, *from, *to);
    ++draw_calls;
  }
  hand_back();
  // The caller must release this once the composition has been drawn, not before.
  result = a;
  return a->colour;
}

void GlPostProcess::bind_composition(const GlProgram& p, const PostEffectFrame& effect, const GlRenderTarget& source,
                                     GLuint blur) {
  p.use();
  for (const auto& [name, value] : effect.properties) p.set_any(name.c_str(), value);  // unknown names: no-op
  p.set("_MainTex", kMainUnit);
  p.set("_MainTex_TexelSize", texel_size(source));
  // Samplers start out on unit 0, and GL rejects a draw whose 2D and 3D samplers share a unit, so
  // each is given its own even if the variant ignores it.
  p.set("_BlurTex", kBlurUnit);
  p.set("_LutTex", kLutUnit);
  p.set("_MaskTex", kMaskUnit);
  glActiveTexture(GL_TEXTURE0 + kBlurUnit);
  glBindTexture(GL_TEXTURE_2D, blur);
  glActiveTexture(GL_TEXTURE0 + kMaskUnit);
  glBindTexture(GL_TEXTURE_2D, white_tex_);
  glActiveTexture(GL_TEXTURE0 + kLutUnit);
  // May bind 0; kept_keywords() has then taken LUT out of the variant.
  glBindTexture(GL_TEXTURE_3D, lut_tex_);
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
  glBindTexture(GL_TEXTURE_2D, source.colour);
}

void GlPostProcess::unbind_composition() {
  // Leave no effect texture bound where later passes might sample by accident.
  for (int unit : {kBlurUnit, kMaskUnit}) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  glActiveTexture(GL_TEXTURE0 + kLutUnit);
  glBindTexture(GL_TEXTURE_3D, 0);
  // The picture itself stays bound on unit 0.
  glActiveTexture(GL_TEXTURE0);
}

int GlPostProcess::apply(const PostEffectFrame& effect, const GlRenderTarget& source, int max_blur_passes, bool light) {
  // Remembered because the blur chain draws into its own targets and has to be undone before the
  // composition.
  GLint dst_fbo = 0;
  GLint viewport[4] = {0, 0, source.width, source.height};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &dst_fbo);
  glGetIntegerv(GL_VIEWPORT, viewport);

  pool_.begin_frame();
  upload_lut(effect.lut_volume);
  const std::vector<std::string> keywords = kept_keywords(effect, light);
  // The composition always draws at the picture's own size: light, it reads the picture's
  // texels directly (the same colours without the filter's cost); full, it stays as it was.
  const GlProgram* p = variant(keywords, light ? Pass::ComposeTexels : Pass::Compose);
  // Tested before the chain runs, so the framebuffer and viewport are still those of the entry.
  if (!p) {
    copy(source.colour);
    return 1;
  }

  int draw_calls = 0;
  GlRenderTarget* chain = nullptr;
  // Without a chain the blur sampler reads the sharp picture, so it has a texture in every case.
  GLuint blur = source.colour;
  if (has(keywords, "BLUR") || has(keywords, "BLOOM")) {
    // Asked for 4 with a limit of 2, this gives 2; a limit of 0 still allows 1. Asked for 6 it
    // stays 6, so that blur_chain() refuses it instead of running a shortened version.
    const int passes = effect.blur_passes > 4 ? effect.blur_passes : std::min(effect.blur_passes, std::max(1, max_blur_passes));
    blur = blur_chain(effect, passes, keywords, source, chain, draw_calls);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(dst_fbo));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  }

  bind_composition(*p, effect, source, blur);
  draw_triangles(3);
  ++draw_calls;
  unbind_composition();
  // Released only now: the draw above samples it, and the pool could lend it out again.
  if (chain) pool_.release(chain);
  return draw_calls;
}

bool GlPostProcess::compose_upscaled(const PostEffectFrame& effect, const GlRenderTarget& source, float keep,
                                     glm::vec3 add) {
  if (has(effect.keywords, "BLUR")) return false;
  upload_lut(effect.lut_volume);
  const GlProgram* p = variant(kept_keywords(effect, true), Pass::ComposeOntoWindow);
  if (!p) return false;
  bind_composition(*p, effect, source, source.colour);
  // Must follow bind_composition(), which puts the program in use and writes the effect's own
  // values.
  p->set("_TintKeep", keep);
  p->set("_TintAdd", add);
  // Cells of about 40 pixels: the vignette is worked out at their corners.
  GLint viewport[4] = {0, 0, 1, 1};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // Rounded up, and at least one cell: 1920 x 1080 gives 48 x 27, and a width of 1366 gives 35
  // columns.
  const int columns = std::max(1, (viewport[2] + 39) / 40), rows = std::max(1, (viewport[3] + 39) / 40);
  p->set("_GridCells", glm::vec2(static_cast<float>(columns), static_cast<float>(rows)));
  // Two triangles a cell: 48 x 27 cells make 7776 vertices.
  draw_triangles(6 * columns * rows);
  unbind_composition();
  return true;
}

}  // namespace sky
