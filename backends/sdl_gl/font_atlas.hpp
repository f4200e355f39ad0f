#pragma once
// The UI's two fonts (DejaVu Sans and Sans Bold) as signed-distance glyphs in one 8-bit atlas,
// baked on first use of each character, and the text layout that places them. CPU only: the
// UI pass copies each new glyph into its atlas texture, which starts all zero; no picture of the
// whole atlas is kept here (1 MiB).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "backends/sdl_gl/mapped_file.hpp"
#include "engine/render/render_list.hpp"

namespace sky {

class FontAtlas {
 public:
  static constexpr int kWidth = 1024;
  // The atlas starts this tall and doubles, up to kMaxHeight, when a glyph no longer fits: the
  // texts a level shows fill about a quarter of the largest, and on a software rasteriser the
  // texture is the process's own memory.
  static constexpr int kFirstHeight = 256;
  static constexpr int kMaxHeight = 1024;
  static constexpr float kBakeSize = 40.0f;  // glyph pixel height in the atlas
  static constexpr int kPadding = 6;         // distance range around each glyph, atlas pixels

  struct Quad {
    glm::vec2 p0, p1;    // canvas units, p0 top-left
    glm::vec2 uv0, uv1;  // atlas
  };

  // Loads both faces; false (logged) when a font file is missing or unreadable. Text then draws
  // nothing, and nothing else is affected.
  bool load(const std::string& regular_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            const std::string& bold_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  bool loaded() const { return faces_[0].ok && faces_[1].ok; }

  // Glyph quads for a text laid out in a box whose top-left corner is at the origin (wrapping at
  // spaces when asked). A character that neither face has is drawn as '?'; bad UTF-8 bytes
  // likewise. The HUD asks for the same few texts every frame, and laying one out costs a glyph
  // and a kerning lookup per character, so layouts are kept: the reference stays valid until
  // end_frame() drops the texts that have not been asked for lately.
  const std::vector<Quad>& layout(std::string_view utf8, float size, bool bold, glm::vec2 box_size, UiTextAlign align,
                                  bool wrap, float line_spacing);
  // Width of the widest line and the height of all lines, unwrapped.
  glm::vec2 measure(std::string_view utf8, float size, bool bold, float line_spacing = 1.0f);
  // Called once a frame; a text not laid out for kKeepFrames frames is forgotten.
  void end_frame();
  static constexpr std::uint32_t kKeepFrames = 4;
  std::size_t kept_layouts() const { return layouts_.size(); }

  struct NewGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // atlas pixels, row 0 at the top
    std::vector<std::uint8_t> pixels;         // width * height distances
  };
  // The glyphs baked since the last call, to copy into the atlas texture.
  std::vector<NewGlyph> take_new_glyphs();
  // The atlas's height in pixels now. When it grows, the glyphs so far keep their places (the
  // texture grows at the bottom) and every quad laid out before has stale atlas coordinates:
  // the kept layouts are dropped, and a caller lays its texts out again.
  int height() const { return height_; }

 private:
  struct Glyph {
    bool baked = false;
    glm::ivec2 at{0};              // atlas pixel of the top-left corner
    glm::vec2 offset{0}, size{0};  // bake pixels from the pen, y down
    float advance = 0;
  };
  struct Face {
    bool ok = false;
    MappedFile file;  // stb reads the font in place; only the parts it reads are resident
    std::vector<unsigned char> info;  // stbtt_fontinfo, kept opaque here
    float scale = 0, ascent = 0, descent = 0, line_gap = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kerning;  // by pair of characters, bake pixels
  };
  struct LaidOut {
    std::vector<Quad> quads;
    std::uint32_t last_used = 0;
  };
  std::vector<Quad> lay_out(std::string_view utf8, float size, bool bold, glm::vec2 box_size, UiTextAlign align,
                            bool wrap, float line_spacing);
  const Glyph& glyph(int face, char32_t cp);
  bool bake(Face& f, char32_t cp, Glyph& g);
  float kern(int face, char32_t a, char32_t b);
  float line_height(int face, float size, float spacing) const;

  Face faces_[2];
  // Keyed by the layout's settings as bytes followed by the text. Node-based, so an entry stays
  // put as others come and go.
  std::unordered_map<std::string, LaidOut> layouts_;
  std::string key_;  // reused to build the key of each lookup without allocating
  std::uint32_t frame_ = 0;
  std::vector<NewGlyph> new_glyphs_;
  int shelf_x_ = 1, shelf_y_ = 1, shelf_h_ = 0;
  int height_ = kFirstHeight;
  bool full_logged_ = false;
};

// Decodes UTF-8; each malformed byte becomes U+FFFD.
std::u32string decode_utf8(std::string_view s);

}  // namespace sky
