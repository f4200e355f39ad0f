/*
 * Turns an 8-bit picture into a full chain of mipmap levels in whatever texture is bound to
 * GL_TEXTURE_2D, so the caller binds first. The RGBA entry point picks two or four channels by
 * scanning for colour, and both paths end in the same upload loop, which halves its own copy of
 * the pixels level by level and leaves the caller's untouched.
 */
#include "backends/sdl_gl/gl_texture_upload.hpp"

#include <algorithm>

namespace sky {

std::vector<std::uint8_t> half_size_level(const std::vector<std::uint8_t>& pixels, int w, int h, int channels) {
  const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh) * static_cast<std::size_t>(channels));
  // The clamp matters once a side is down to 1, where the second sample repeats the only row or
  // column. A longer odd side loses its last one: with w = 5, only columns 0 to 3 are read.
  auto at = [&](int x, int y, int c) {
    x = std::min(x, w - 1);
    y = std::min(y, h - 1);
    return static_cast<unsigned>(pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) *
                                            static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]);
  };
  for (int y = 0; y < nh; ++y)
    for (int x = 0; x < nw; ++x)
      for (int c = 0; c < channels; ++c) {
        const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
        // Adding 2 rounds to nearest: 10, 10, 11, 11 sum to 42 and give 11, not 10. Four 255s
        // still give 255, so the cast never overflows.
        out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(nw) + static_cast<std::size_t>(x)) * static_cast<std::size_t>(channels) +
            static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
  return out;
}

void upload_mipmapped_texture(GLenum internal_format, GLenum format, int w, int h, const std::uint8_t* pixels) {
  const int channels = format == GL_RGBA ? 4 : format == GL_RG ? 2 : 1;
  // Rows are packed without padding; under GL's default alignment of 4, a 3-pixel GL_RG row of 6
  // bytes would be read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal_format), w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
  std::vector<std::uint8_t> level(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * static_cast<std::size_t>(channels));
  // Runs until both sides are 1, since mipmapped filtering needs the chain complete: 5x3 goes to
  // 2x1, then 1x1.
  for (int i = 1; w > 1 || h > 1; ++i) {
    level = half_size_level(level, w, h, channels);
    w = std::max(1, w / 2);
    h = std::max(1, h / 2);
    glTexImage2D(GL_TEXTURE_2D, i, static_cast<GLint>(internal_format), w, h, 0, format, GL_UNSIGNED_BYTE, level.data());
  }
}

bool grey_throughout(const std::uint8_t* rgba, int w, int h) {
  // Negative sides count as 0, and an empty picture is grey. Alpha is not compared.
  const std::size_t n = static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0));
  for (std::size_t i = 0; i < n; ++i, rgba += 4)
    if (rgba[0] != rgba[1] || rgba[0] != rgba[2]) return false;
  return true;
}

void upload_mipmapped_rgba(int w, int h, const std::uint8_t* rgba) {
  if (!grey_throughout(rgba, w, h)) {
    upload_mipmapped_texture(GL_RGBA8, GL_RGBA, w, h, rgba);
    return;
  }
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  std::vector<std::uint8_t> grey_alpha(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    grey_alpha[2 * i] = rgba[4 * i];
    grey_alpha[2 * i + 1] = rgba[4 * i + 3];
  }
  upload_mipmapped_texture(GL_RG8, GL_RG, w, h, grey_alpha.data());
  // A stored pair (200, 128) is sampled as (200, 200, 200, 128). The swizzle is state of the bound
  // texture object, so it stays with it after this call.
  const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_GREEN};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
}

}  // namespace sky
