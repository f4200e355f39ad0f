/*
 * Turns text into textured quads: UTF-8 is decoded to code points, each code point is looked up in
 * a face, and one seen for the first time is baked as a distance field onto a shelf of the atlas.
 * layout() answers from kept results and calls lay_out() for the rest, so baking happens as a side
 * effect of laying out. Fresh bitmaps queue up until take_new_glyphs() collects them. Growing the
 * atlas changes every texture coordinate, so it empties the kept layouts. load() has to succeed
 * for a face before that face yields glyphs.
 */
#include "backends/sdl_gl/font_atlas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <stb/stb_truetype.h>

#include "engine/core/log.hpp"

namespace sky {

std::u32string decode_utf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length, and 0 marks a byte that cannot lead. For
    // C3 A9, C3 >> 5 is 6, so the length is 2; the lead gives 3, and (3 << 6) | 0x29 is U+00E9.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    // Surrogates and values past the Unicode range are refused too. Stepping a single byte, not
    // the whole claimed length, lets a valid character right after a broken lead byte still be
    // decoded.
    if (!ok || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

namespace {
stbtt_fontinfo* info_of(std::vector<unsigned char>& v) { return reinterpret_cast<stbtt_fontinfo*>(v.data()); }
}  // namespace

bool FontAtlas::load(const std::string& regular_path, const std::string& bold_path) {
  const std::string paths[2] = {regular_path, bold_path};
  layouts_.clear();  // they hold atlas places of the faces' glyphs
  for (int i = 0; i < 2; ++i) {
    Face& f = faces_[i];
    // Starting from an empty face drops the glyphs and kerning cached from an earlier font.
    f = Face{};
    // stb keeps a pointer into these bytes, so the mapping has to live as long as the face's info
    // is used.
    f.file = MappedFile(paths[i]);
    f.info.resize(sizeof(stbtt_fontinfo));
    if (f.file.empty() ||
        !stbtt_InitFont(info_of(f.info), f.file.data(), stbtt_GetFontOffsetForIndex(f.file.data(), 0))) {
      Log::error("font " + paths[i] + " cannot be read: texts will not be drawn");
      f.file = MappedFile();
      continue;
    }
    f.ok = true;
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(info_of(f.info), &a, &d, &g);
    f.scale = stbtt_ScaleForPixelHeight(info_of(f.info), kBakeSize);
    f.ascent = static_cast<float>(a) * f.scale;
    f.descent = static_cast<float>(d) * f.scale;
    f.line_gap = static_cast<float>(g) * f.scale;
  }
  return loaded();
}

std::vector<FontAtlas::NewGlyph> FontAtlas::take_new_glyphs() { return std::exchange(new_glyphs_, {}); }

// Returns false only when the face lacks the character, which sends glyph() to its '?' fallback.
// Blank glyphs and ones the full atlas cannot take return true with a zero size, so they advance
// the pen but draw nothing.
bool FontAtlas::bake(Face& f, char32_t cp, Glyph& g) {
  stbtt_fontinfo* info = info_of(f.info);
  const int index = stbtt_FindGlyphIndex(info, static_cast<int>(cp));
  if (index == 0 && cp != ' ') return false;
  int adv = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(info, index, &adv, &lsb);
  g.advance = static_cast<float>(adv) * f.scale;
  g.baked = true;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  // The outline sits at 128 and the value falls by 128 / 6, about 21.3, per pixel outwards: 3
  // pixels outside gives 64, and it reaches 0 at the edge of the padding.
  unsigned char* sdf = stbtt_GetGlyphSDF(info, f.scale, index, kPadding, 128,
                                         128.0f / static_cast<float>(kPadding), &w, &h, &xoff, &yoff);
  if (!sdf) return true;  // blank glyph (a space): advance only
  // Glyphs fill a shelf left to right with a one-pixel gap, so filtering does not pick up a
  // neighbour. A glyph 30 wide placed at x = 1 moves the next to x = 32; a new shelf starts below
  // the tallest glyph of the last.
  if (shelf_x_ + w + 1 > kWidth) {
    shelf_x_ = 1;
    shelf_y_ += shelf_h_ + 1;
    shelf_h_ = 0;
  }
  while (shelf_y_ + h + 1 > height_ && height_ < kMaxHeight) {
    height_ *= 2;
    layouts_.clear();  // their atlas coordinates were for the old height
  }
  if (shelf_y_ + h + 1 > height_) {
    stbtt_FreeSDF(sdf, nullptr);
    if (!full_logged_) Log::warn("font atlas is full: further characters are not drawn");
    full_logged_ = true;
    return true;
  }
  new_glyphs_.push_back({shelf_x_, shelf_y_, w, h, std::vector<std::uint8_t>(sdf, sdf + static_cast<std::size_t>(w) * static_cast<std::size_t>(h))});
  stbtt_FreeSDF(sdf, nullptr);
  g.at = {shelf_x_, shelf_y_};
  g.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
  g.size = {static_cast<float>(w), static_cast<float>(h)};
  shelf_x_ += w + 1;
  shelf_h_ = std::max(shelf_h_, h);
  return true;
}

const FontAtlas::Glyph& FontAtlas::glyph(int face, char32_t cp) {
  static const Glyph kNone{};
  Face& f = faces_[face];
  if (!f.ok) return kNone;
  auto it = f.glyphs.find(cp);
  if (it != f.glyphs.end()) return it->second;
  Glyph g;
  if (!bake(f, cp, g)) {
    // Missing from the face: use '?' for it, and remember that.
    if (cp != '?') {
      // The copy shares the atlas place of '?', so nothing is baked twice. If '?' is missing as
      // well, a blank glyph is stored for it, which ends the recursion after one level.
      const Glyph q = glyph(face, '?');
      return f.glyphs.emplace(cp, q).first->second;
    }
  }
  return f.glyphs.emplace(cp, g).first->second;
}

float FontAtlas::kern(int face, char32_t a, char32_t b) {
  Face& f = faces_[face];
  if (!f.ok) return 0;
  // stb looks both glyphs up and searches the kerning table on every call.
  const std::uint64_t pair = (static_cast<std::uint64_t>(a) << 32) | b;
  const auto [it, added] = f.kerning.try_emplace(pair, 0.0f);
  // Presence in the map marks a pair as looked up, so pairs with zero kerning are not searched for
  // again.
  if (added)
    it->second = static_cast<float>(stbtt_GetCodepointKernAdvance(info_of(f.info), static_cast<int>(a), static_cast<int>(b))) *
                 f.scale;
  return it->second;
}

float FontAtlas::line_height(int face, float size, float spacing) const {
  const Face& f = faces_[face];
  // stb gives the descent as a negative number below the baseline, so subtracting it adds to the
  // height.
  return (f.ascent - f.descent + f.line_gap) * (size / kBakeSize) * spacing;
}

const std::vector<FontAtlas::Quad>& FontAtlas::layout(std::string_view utf8, float size, bool bold, glm::vec2 box_size,
                                                      UiTextAlign align, bool wrap, float spacing) {
  // Whatever shapes the quads must be in the key, apart from the atlas height, whose changes clear
  // the map. The settings have fixed sizes and come first, so text bytes cannot be mistaken for
  // them.
  key_.clear();
  auto put = [&](const auto& v) { key_.append(reinterpret_cast<const char*>(&v), sizeof v); };
  put(size);
  put(box_size);
  put(spacing);
  put(align);
  put(bold);
  put(wrap);
  key_.append(utf8);
  auto it = layouts_.find(key_);
  if (it == layouts_.end())
    it = layouts_.emplace(key_, LaidOut{lay_out(utf8, size, bold, box_size, align, wrap, spacing), 0}).first;
  it->second.last_used = frame_;
  return it->second.quads;
}

void FontAtlas::end_frame() {
  ++frame_;
  // A text last used in frame 10 survives through frame 14 and goes when the counter reaches 15.
  // Unsigned subtraction keeps the age right when the counter wraps.
  std::erase_if(layouts_, [&](const auto& e) { return frame_ - e.second.last_used > kKeepFrames; });
}

std::vector<FontAtlas::Quad> FontAtlas::lay_out(std::string_view utf8, float size, bool bold, glm::vec2 box_size,
                                                UiTextAlign align, bool wrap, float spacing) {
  std::vector<Quad> quads;
  const int face = bold ? 1 : 0;
  if (!faces_[face].ok || size <= 0.0f || !std::isfinite(size)) return quads;
  const float k = size / kBakeSize;
  const std::u32string text = decode_utf8(utf8);

  // Break into lines: at '\n', and at spaces when a word would pass the box's right edge.
  struct Line {
    std::size_t begin, end;
    float width;
  };
  std::vector<Line> lines;
  auto width_of = [&](std::size_t b, std::size_t e) {
    float w = 0;
    for (std::size_t i = b; i < e; ++i) {
      w += glyph(face, text[i]).advance * k;
      if (i + 1 < e) w += kern(face, text[i], text[i + 1]) * k;
    }
    return w;
  };
  std::size_t start = 0;
  // The <= gives empty text one line, and "a\n" a second, empty one, which matches how measure()
  // counts lines.
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    std::size_t b = start;
    while (true) {
      std::size_t e = end;
      if (wrap && box_size.x > 0 && width_of(b, e) > box_size.x) {
        // Longest run of whole words that fits; a single long word stays whole.
        std::size_t cut = b;
        for (std::size_t i = b; i < end; ++i)
          if (text[i] == U' ' && width_of(b, i) <= box_size.x) cut = i;
        // A cut must lie past b, or the line would be empty. With room for five equal characters,
        // "aa bb cc" breaks into [0, 5) and [6, 8).
        if (cut > b) e = cut;
      }
      // Measuring the full line bakes each of its glyphs, so any atlas growth happens before the
      // quads below divide by height_.
      lines.push_back({b, e, width_of(b, e)});
      if (e >= end) break;
      b = e + 1;  // skip the space at the break
    }
    start = end + 1;
  }

  const float lh = line_height(face, size, spacing);
  const float block = lh * static_cast<float>(lines.size());
  // The alignment's value is read as a 3 by 3 grid: 5 gives row 1 and column 2, centred vertically
  // and flush right.
  const int row = static_cast<int>(align) / 3, col = static_cast<int>(align) % 3;
  float top = 0;
  if (row == 1) top += (box_size.y - block) * 0.5f;
  if (row == 2) top += box_size.y - block;
  const float ascent = faces_[face].ascent * k;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float x = 0;
    if (col == 1) x += (box_size.x - l.width) * 0.5f;
    if (col == 2) x += box_size.x - l.width;
    const float baseline = top + lh * static_cast<float>(li) + ascent;
    for (std::size_t i = l.begin; i < l.end; ++i) {
      const Glyph& g = glyph(face, text[i]);
      if (g.size.x > 0) {
        const glm::vec2 p0(x + g.offset.x * k, baseline + g.offset.y * k);
        const glm::vec2 atlas(kWidth, height_);
        const glm::vec2 uv0 = glm::vec2(g.at) / atlas, uv1 = (glm::vec2(g.at) + g.size) / atlas;
        quads.push_back({p0, p0 + g.size * k, uv0, uv1});
      }
      x += g.advance * k;
      if (i + 1 < l.end) x += kern(face, text[i], text[i + 1]) * k;
    }
  }
  return quads;
}

glm::vec2 FontAtlas::measure(std::string_view utf8, float size, bool bold, float spacing) {
  const auto& quads = layout(utf8, size, bold, {0, 0}, UiTextAlign::UpperLeft, false, spacing);
  float w = 0;
  // The width comes from quad edges, so trailing spaces add nothing, while the padding around the
  // last glyph counts.
  for (const Quad& q : quads) w = std::max(w, q.p1.x);
  std::size_t lines = 1;
  for (char c : utf8) lines += c == '\n';
  return {w, line_height(bold ? 1 : 0, size, spacing) * static_cast<float>(lines)};
}

}  // namespace sky
