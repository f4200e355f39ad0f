#include "backends/sdl_gl/ui_pass.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "backends/sdl_gl/gl_shaders.hpp"
#include "backends/sdl_gl/gl_texture_upload.hpp"
#include "backends/sdl_gl/ui_backdrop.hpp"

namespace sky {
namespace {

GLuint make_texture(GLenum internal, GLenum format, int w, int h, const void* pixels, bool mipmaps) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  if (mipmaps && format == GL_RGBA) {
    upload_mipmapped_rgba(w, h, static_cast<const std::uint8_t*>(pixels));  // grey pictures in half the memory
  } else if (mipmaps) {
    upload_mipmapped_texture(internal, format, w, h, static_cast<const std::uint8_t*>(pixels));
  } else {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

}  // namespace

namespace {

// Program variants: the kind of item in the low two bits, a partial fill on top. Rectangles with
// square corners and rounded ones share a program (a radius of 0 covers every pixel whole): one
// program fewer for the driver to hold, for a few operations a pixel.
enum : int { kRect = 1, kSprite = 2, kText = 3, kFilled = 4 };
// On top of the program: a picture read from its full-size level alone, through a sampler without
// mipmaps.
constexpr int kFullSizeLevel = 8;
// Or its second level alone, through a sampler held to that level.
constexpr int kSecondLevel = 16;
constexpr int kProgramBits = 7;

}  // namespace

const GlProgram* UiPass::program(int variant) {
  if (variant < 0 || variant >= static_cast<int>(programs_.size())) return nullptr;
  if (!built_[variant]) {
    built_[variant] = true;
    std::vector<std::string> keywords;
    const int kind = variant & 3;
    if (kind == kSprite) keywords.push_back("UI_SPRITE");
    if (kind == kText) keywords.push_back("UI_TEXT");
    if (variant & kFilled) keywords.push_back("FILL");
    std::string name = "ui";
    for (const std::string& k : keywords) name += " " + k;
    programs_[variant] = GlProgram(name, gl_shaders::kUiVertex, gl_shaders::kUiFragment, keywords);
    if (programs_[variant].valid()) {
      programs_[variant].use();
      programs_[variant].set("u_sprites", 0);
      programs_[variant].set("u_font", 1);
    }
  }
  return programs_[variant].valid() ? &programs_[variant] : nullptr;
}

UiPass::UiPass() {
  uniforms_sent_.fill(glm::vec3(std::numeric_limits<float>::quiet_NaN()));
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  auto attr = [&](GLuint loc, GLint n, GLenum type, GLboolean norm, std::size_t off) {
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, n, type, norm, stride, reinterpret_cast<const void*>(off));
  };
  attr(0, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, pos));
  attr(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
  attr(2, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, local));
  attr(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, colour));
  attr(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, colour2));
  attr(5, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, params));
  attr(6, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, size));
  glBindVertexArray(0);
  glGenSamplers(1, &full_size_sampler_);
  glSamplerParameteri(full_size_sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(full_size_sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(full_size_sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(full_size_sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenSamplers(1, &second_level_sampler_);
  glSamplerParameteri(second_level_sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(second_level_sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameterf(second_level_sampler_, GL_TEXTURE_MIN_LOD, 1.0f);
  glSamplerParameterf(second_level_sampler_, GL_TEXTURE_MAX_LOD, 1.0f);
  glSamplerParameteri(second_level_sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(second_level_sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const std::vector<std::uint8_t> sprite_pixels = sprites_.refresh();
  cover_.learn(sprite_pixels, sprites_.height());
  sprite_tex_ = make_texture(GL_RGBA8, GL_RGBA, SpriteAtlas::kWidth, sprites_.height(), sprite_pixels.data(), true);
  font_.load();
  font_tex_height_ = font_.height();
  const std::vector<std::uint8_t> blank(static_cast<std::size_t>(FontAtlas::kWidth) * static_cast<std::size_t>(font_tex_height_), 0);
  font_tex_ = make_texture(GL_R8, GL_RED, FontAtlas::kWidth, font_tex_height_, blank.data(), false);
  // The kinds every level's HUD draws are built now, with the renderer's: one built in the middle
  // of a level makes the driver build its compiler again (6-7 MiB) on top of all the level holds.
  for (int variant : {int{kRect}, int{kSprite}, int{kText}, kRect | kFilled}) program(variant);
}

void UiPass::grow_font_texture() {
  // The atlas keeps no picture of its glyphs: those uploaded so far are copied over on the GPU.
  const int rows = font_.height();
  const std::vector<std::uint8_t> blank(static_cast<std::size_t>(FontAtlas::kWidth) * static_cast<std::size_t>(rows), 0);
  const GLuint bigger = make_texture(GL_R8, GL_RED, FontAtlas::kWidth, rows, blank.data(), false);  // left bound
  GLint read_fbo = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_fbo);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, font_tex_, 0);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, FontAtlas::kWidth, font_tex_height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_fbo));
  glDeleteFramebuffers(1, &fbo);
  glDeleteTextures(1, &font_tex_);
  font_tex_ = bigger;
  font_tex_height_ = rows;
}

UiPass::~UiPass() {
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &sprite_tex_);
  glDeleteTextures(1, &font_tex_);
  glDeleteSamplers(1, &full_size_sampler_);
  glDeleteSamplers(1, &second_level_sampler_);
}

void UiPass::add_quad(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, glm::vec2 l0, glm::vec2 l1,
                      const UiDraw& d, float mode, float param_w, glm::vec2 size_px) {
  // Fill code: method in bits 0-1, origin in 2-3, clockwise in 4.
  const float fill_code = static_cast<float>(static_cast<int>(d.fill_method) | ((d.fill_origin & 3) << 2) |
                                             (d.fill_clockwise ? 16 : 0));
  const float amount = std::isfinite(d.fill_amount) ? std::clamp(d.fill_amount, 0.0f, 1.0f) : 1.0f;
  const glm::vec2 centre = d.position + d.size * 0.5f;
  const float a = glm::radians(d.rotation_degrees);
  const float c = std::cos(a), s = std::sin(a);
  auto place = [&](glm::vec2 p) {
    if (d.rotation_degrees == 0.0f) return p;
    const glm::vec2 q = p - centre;  // y down, so this turns clockwise on screen
    return centre + glm::vec2(q.x * c - q.y * s, q.x * s + q.y * c);
  };
  Vertex v;
  for (int k = 0; k < 4; ++k) {
    v.colour[k] = ui_colour_byte(d.colour[k]);
    v.colour2[k] = ui_colour_byte(d.outline_colour[k]);
  }
  v.params[0] = mode;
  v.params[1] = mode == 2.0f ? 0.0f : fill_code;
  v.params[2] = amount;
  v.params[3] = param_w;
  v.size = size_px;
  // Corners clockwise from the top-left; the index buffer makes two triangles of each four.
  const glm::vec2 corners[4] = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}};
  const glm::vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
  const glm::vec2 locals[4] = {l0, {l1.x, l0.y}, l1, {l0.x, l1.y}};
  for (int i = 0; i < 4; ++i) {
    v.pos = place(corners[i]);
    v.uv = uvs[i];
    v.local = locals[i];
    scratch_.push_back(v);
  }
}

void UiPass::end_piece(const UiDraw& d, int variant, std::size_t first_vertex) {
  if (scratch_.size() == first_vertex) return;
  glm::vec2 lo = scratch_[first_vertex].pos, hi = lo;
  for (std::size_t i = first_vertex + 1; i < scratch_.size(); ++i) {
    lo = glm::min(lo, scratch_[i].pos);
    hi = glm::max(hi, scratch_[i].pos);
  }
  batcher_.add(variant, d.clip, first_vertex / 4, (scratch_.size() - first_vertex) / 4, lo, hi);
}

void UiPass::add_item(const UiDraw& d, float px_per_unit) {
  if (d.colour.a <= 0.0f && d.outline_colour.a <= 0.0f) return;
  const std::size_t before = scratch_.size();
  const glm::vec2 size_px = d.size * px_per_unit;
  const bool part_filled = static_cast<int>(d.fill_method) != 0 && std::isfinite(d.fill_amount) && d.fill_amount < 1.0f;
  const int filled = part_filled ? kFilled : 0;
  const float radius_px = std::max(0.0f, d.corner_radius) * px_per_unit;
  if (d.kind == UiKind::Rect || (d.kind == UiKind::Image && !d.sprite)) {
    add_quad(d.position, d.position + d.size, {0, 0}, {0, 0}, {0, 0}, {1, 1}, d, 0.0f, radius_px, size_px);
    return end_piece(d, kRect | filled, before);
  }
  if (d.kind == UiKind::Image) {
    glm::vec2 uv0, uv1;
    sprites_.uv_rect(d.sprite, uv0, uv1);
    glm::vec2 p0 = d.position, p1 = d.position + d.size;
    if (d.preserve_aspect) {
      const float side = std::min(d.size.x, d.size.y);
      p0 = d.position + (d.size - glm::vec2(side)) * 0.5f;
      p1 = p0 + glm::vec2(side);
    }
    // Drawn small, a picture reads coarse mipmap levels whose filtering reaches past the
    // margin the cover was worked out with: it is drawn whole. Drawn larger than its own size
    // (or, with coarse mipmaps, near it), only the full-size level is read whatever the filter:
    // a sampler without mipmaps reads it for less, and the parts can hug what is visible.
    const glm::vec2 drawn_px = (p1 - p0) * px_per_unit;
    const float side_px = std::min(drawn_px.x, drawn_px.y);
    const bool square_on = std::fmod(d.rotation_degrees, 90.0f) == 0.0f;  // turned, the scale stays
    const bool full_size_level =
        trim_pictures_ && square_on &&
        side_px >= (coarse_mipmaps_ ? SpriteCover::kMinSidePx : static_cast<float>(SpriteAtlas::kCell));
    // With coarse mipmaps a picture drawn at half to two thirds of its size reads the second level
    // alone (the nearest to a level of detail of 0.6 to 1.4), which a sampler held to that level
    // reads without working the level out, and whose filtering the margin of the parts allows for.
    const bool second_level = trim_pictures_ && square_on && coarse_mipmaps_ && side_px >= SpriteCover::kSecondLevelPx[0] &&
                              side_px <= SpriteCover::kSecondLevelPx[1];
    const bool whole = !trim_pictures_ || (side_px < SpriteCover::kMinSidePx && !second_level);
    const std::vector<glm::vec4>* parts = &SpriteCover::whole();
    if (full_size_level) parts = &cover_.fine_parts(d.sprite.index);
    else if (!whole) parts = &cover_.parts(d.sprite.index);
    if (SpriteCover::cost_px(*parts, drawn_px.x, drawn_px.y) >= SpriteCover::cost_px(SpriteCover::whole(), drawn_px.x, drawn_px.y))
      parts = &SpriteCover::whole();
    for (const glm::vec4& part : *parts) {
      const glm::vec2 f0(part.x, part.y), f1(part.z, part.w);
      add_quad(p0 + (p1 - p0) * f0, p0 + (p1 - p0) * f1, uv0 + (uv1 - uv0) * f0, uv0 + (uv1 - uv0) * f1, f0, f1, d,
               1.0f, 0.0f, size_px);
    }
    return end_piece(d, kSprite | filled | (full_size_level ? kFullSizeLevel : second_level ? kSecondLevel : 0), before);
  }
  if (d.text.empty()) return;
  const auto& quads = font_.layout(d.text, d.font_size, d.bold, d.size, d.align, d.wrap,
                                   d.line_spacing > 0 ? d.line_spacing : 1.0f);
  // Outline width in distance-field units: 0.5 is the edge, the field spans kPadding pixels
  // of the atlas each way at the bake size.
  const float sdf_per_unit = FontAtlas::kBakeSize / std::max(d.font_size, 1.0f) * (0.5f / FontAtlas::kPadding);
  const float outline = d.outline_colour.a > 0 ? std::clamp(d.outline_width * sdf_per_unit, 0.0f, 0.45f) : 0.0f;
  const glm::vec2 box = glm::max(d.size, glm::vec2(1e-3f));
  for (const FontAtlas::Quad& q : quads)
    add_quad(d.position + q.p0, d.position + q.p1, q.uv0, q.uv1, q.p0 / box, q.p1 / box, d, 2.0f, outline, size_px);
  end_piece(d, kText, before);  // text has no fill
}

int UiPass::draw(const std::vector<UiDraw>& items, glm::vec2 canvas, glm::ivec2 viewport, bool coarse_mipmaps,
                 std::size_t skip_leading) {
  if (items.empty() || canvas.x <= 0 || canvas.y <= 0) return 0;
  if (const std::vector<std::uint8_t> pixels = sprites_.refresh(); !pixels.empty()) {
    cover_.learn(pixels, sprites_.height());
    glDeleteTextures(1, &sprite_tex_);
    sprite_tex_ = make_texture(GL_RGBA8, GL_RGBA, SpriteAtlas::kWidth, sprites_.height(), pixels.data(), true);
    coarse_mipmaps_ = false;
  }
  if (coarse_mipmaps != coarse_mipmaps_) {
    // The HUD is drawn near its pictures' own size, where the two levels differ least.
    coarse_mipmaps_ = coarse_mipmaps;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sprite_tex_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, coarse_mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  }
  order_.clear();
  for (const UiDraw& d : items) order_.push_back(&d);
  std::stable_sort(order_.begin(), order_.end(),
                   [](const UiDraw* a, const UiDraw* b) { return a->sorting_order < b->sorting_order; });
  order_.erase(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(std::min(skip_leading, order_.size())));

  const float px_per_unit = static_cast<float>(viewport.y) / canvas.y;
  // Each item's quads go to a scratch array; the batcher then orders them into draws. When the
  // font atlas grew on the way, the texts laid out before had its old height: all again.
  for (int pass = 0; pass < 2; ++pass) {
    batcher_.clear();
    scratch_.clear();
    for (const UiDraw* d : order_) add_item(*d, px_per_unit);
    if (font_.height() == font_tex_height_) break;
    grow_font_texture();
  }
  batcher_.finish();
  vertices_.clear();
  for (const UiBatcher::Range& r : batcher_.ranges())
    vertices_.insert(vertices_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(r.first * 4),
                     scratch_.begin() + static_cast<std::ptrdiff_t>((r.first + r.count) * 4));
  font_.end_frame();
  if (vertices_.empty()) return 0;

  if (const std::vector<FontAtlas::NewGlyph> glyphs = font_.take_new_glyphs(); !glyphs.empty()) {
    glBindTexture(GL_TEXTURE_2D, font_tex_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const FontAtlas::NewGlyph& g : glyphs)
      glTexSubImage2D(GL_TEXTURE_2D, 0, g.x, g.y, g.width, g.height, GL_RED, GL_UNSIGNED_BYTE, g.pixels.data());
  }
  glBindVertexArray(vao_);
  ensure_quad_indices(vertices_.size() / 4);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sprite_tex_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, font_tex_);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const float sx = static_cast<float>(viewport.x) / canvas.x;
  const glm::vec3 frame_uniforms(canvas, px_per_unit);
  int draws = 0;
  int in_use = -1;
  GLuint sampler = 0;  // bound to the pictures' unit in place of the texture's own (0: none)
  for (const UiBatcher::Batch& b : batcher_.batches()) {
    const int variant = b.variant & kProgramBits;
    const GlProgram* p = program(variant);
    if (!p) continue;
    if (variant != in_use) {
      in_use = variant;
      p->use();
      // A program keeps its uniforms: they are sent again only when the window's shape changes.
      if (uniforms_sent_[variant] != frame_uniforms) {
        uniforms_sent_[variant] = frame_uniforms;
        p->set("u_canvas", canvas);
        p->set("u_px_per_unit", px_per_unit);
      }
    }
    const GLuint wanted = (b.variant & kFullSizeLevel)  ? full_size_sampler_
                          : (b.variant & kSecondLevel) ? second_level_sampler_
                                                       : 0;
    if (wanted != sampler) glBindSampler(0, sampler = wanted);
    if (b.clip) {
      const UiClip& c = *b.clip;
      glEnable(GL_SCISSOR_TEST);
      const int x0 = static_cast<int>(std::floor(c.position.x * sx));
      const int y1 = static_cast<int>(std::ceil((c.position.y + c.size.y) * px_per_unit));
      const int w = std::max(0, static_cast<int>(std::ceil(c.size.x * sx)));
      const int h = std::max(0, static_cast<int>(std::ceil(c.size.y * px_per_unit)));
      glScissor(x0, viewport.y - y1, w, h);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(b.first * 6 * sizeof(GLuint)));
    ++draws;
  }
  glDisable(GL_SCISSOR_TEST);
  if (sampler) glBindSampler(0, 0);
  glBindVertexArray(0);
  return draws;
}

void UiPass::ensure_quad_indices(std::size_t quads) {
  // Bound to the vertex array, which must be bound. The same two triangles for every four
  // corners, so it is only rewritten when the HUD grows past it.
  if (quads <= index_quads_) return;
  index_quads_ = std::max<std::size_t>({quads, index_quads_ * 2, 1024});
  std::vector<GLuint> indices;
  indices.reserve(index_quads_ * 6);
  for (std::size_t q = 0; q < index_quads_; ++q) {
    const auto v = static_cast<GLuint>(q * 4);
    for (GLuint i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(v + i);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
}

}  // namespace sky
