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

// glTexImage2D of every level into the bound GL_TEXTURE_2D. `format` is GL_RED, GL_RG or GL_RGBA.
void upload_mipmapped_texture(GLenum internal_format, GLenum format, int w, int h, const std::uint8_t* pixels);

// Whether every pixel of the RGBA picture (w x h) has equal red, green and blue.
bool grey_throughout(const std::uint8_t* rgba, int w, int h);

// An RGBA picture, mipmapped, into the bound GL_TEXTURE_2D. One that is grey throughout (as the
// UI's pictures are: white shapes with darker detail, tinted when drawn) is kept as two channels,
// grey and alpha, which the texture's swizzle reads back as the same RGBA texels: half the
// memory, which on a software rasteriser is the process's own.
void upload_mipmapped_rgba(int w, int h, const std::uint8_t* rgba);

}  // namespace sky
