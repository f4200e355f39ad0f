#pragma once
// Uploads an 8-bit picture with its whole mipmap chain made on the CPU: a 2x2 box filter per
// level, as the driver's own generation would do, but without its cost on a software rasteriser
// (there glGenerateMipmap on the sprite atlas took longer than the rest of start-up).
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

namespace sky {

// The level below `pixels` (w x h, `channels` bytes a pixel): half the size, at least 1.
std::vector<std::uint8_t> half_size_level(const std::vector<std::uint8_t>& pixels, int w, int h, int channels);

// glTexImage2D of every level into the bound GL_TEXTURE_2D. `format` is GL_RED or GL_RGBA.
void upload_mipmapped_texture(GLenum internal_format, GLenum format, int w, int h, const std::uint8_t* pixels);

}  // namespace sky
