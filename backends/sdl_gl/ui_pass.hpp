#pragma once
// Draws the canvas: rectangles (optionally rounded), registered pictures with their fill modes,
// and signed-distance text, in sorting order, batched into as few draws as the clip rectangles
// allow. Owns the sprite and font atlases and their textures.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "backends/sdl_gl/font_atlas.hpp"
#include "backends/sdl_gl/gl_program.hpp"
#include "backends/sdl_gl/sprite_atlas.hpp"
#include "backends/sdl_gl/sprite_cover.hpp"
#include "backends/sdl_gl/ui_batcher.hpp"
#include "engine/render/render_list.hpp"

namespace sky {

class UiPass {
 public:
  UiPass();
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // Draws into the bound framebuffer of `viewport_px`; returns the draw calls made. With
  // `coarse_mipmaps` pictures read one mipmap level instead of blending two. The first
  // `skip_leading` items in drawing order are left out (already laid on as a backdrop).
  int draw(const std::vector<UiDraw>& items, glm::vec2 canvas_size, glm::ivec2 viewport_px,
           bool coarse_mipmaps = false, std::size_t skip_leading = 0);

  FontAtlas& font() { return font_; }
  // Off, every picture is drawn whole and read through its mipmaps: the plain way, which the
  // trimmed pictures must match (tests and measurements compare the two).
  void set_trim_pictures(bool on) { trim_pictures_ = on; }

 private:
  struct Vertex {
    glm::vec2 pos, uv, local;
    std::uint8_t colour[4], colour2[4];
    float params[4];
    glm::vec2 size;
  };
  // A taller font texture for the grown atlas, holding the glyphs uploaded so far.
  void grow_font_texture();
  void add_quad(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, glm::vec2 l0, glm::vec2 l1,
                const UiDraw& d, float mode, float param_w, glm::vec2 size_px);
  // Adds the item's quads to the scratch array and its pieces to the batcher.
  void add_item(const UiDraw& d, float px_per_unit);
  // The quads added since `first_vertex` make a piece drawn with program `variant`.
  void end_piece(const UiDraw& d, int variant, std::size_t first_vertex);
  // The program for a kind of item: 0 plain rectangle, 1 rounded, 2 picture, 3 text; plus 4 for a
  // partly filled one. The kinds a level's HUD draws are built with the pass, the others on first
  // use. Null when it does not build.
  const GlProgram* program(int variant);
  void ensure_quad_indices(std::size_t quads);

  std::array<GlProgram, 8> programs_;
  std::array<bool, 8> built_{};
  // Canvas size and pixels per unit as each program last got them (NaN: never).
  std::array<glm::vec3, 8> uniforms_sent_;
  bool coarse_mipmaps_ = false;  // the sprite texture's filter as last set
  bool trim_pictures_ = true;
  GLuint full_size_sampler_ = 0;  // reads a picture's full-size level alone, without mipmaps
  GLuint second_level_sampler_ = 0;  // reads the level of half the size alone
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, sprite_tex_ = 0, font_tex_ = 0;
  int font_tex_height_ = 0;  // the font texture's rows, which the atlas may have outgrown
  std::size_t index_quads_ = 0;  // quads the index buffer holds
  SpriteAtlas sprites_;
  SpriteCover cover_;
  FontAtlas font_;
  std::vector<Vertex> scratch_;   // the items' quads in list order
  std::vector<Vertex> vertices_;  // the same in draw order, as uploaded
  UiBatcher batcher_;
  std::vector<const UiDraw*> order_;
};

}  // namespace sky
