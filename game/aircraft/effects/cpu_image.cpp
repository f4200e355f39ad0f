/*
 * Gives bounds-checked access to pixels in one flat RGBA8 buffer and builds such buffers in a
 * single colour. A read outside the picture, or in a malformed one, returns four zeros, and a
 * write there does nothing.
 */
#include "game/aircraft/effects/cpu_image.hpp"

namespace sky {

glm::u8vec4 CpuImage::pixel(int x, int y) const {
  if (!well_formed() || x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Widening y first keeps the product out of int arithmetic. In a picture 256 wide, (3, 2) starts
  // at byte (2 * 256 + 3) * 4 = 2060.
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

void CpuImage::set_pixel(int x, int y, glm::u8vec4 c) {
  if (!well_formed() || x < 0 || y < 0 || x >= width || y >= height) return;
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
  rgba[at] = c.r;
  rgba[at + 1] = c.g;
  rgba[at + 2] = c.b;
  rgba[at + 3] = c.a;
}

std::shared_ptr<CpuImage> make_cpu_image(std::string name, int width, int height, glm::u8vec4 fill) {
  auto img = std::make_shared<CpuImage>();
  img->name = std::move(name);
  // A negative size becomes 0, leaving an empty buffer that well_formed rejects.
  img->width = width > 0 ? width : 0;
  img->height = height > 0 ? height : 0;
  img->rgba.resize(static_cast<std::size_t>(img->width) * img->height * 4);
  for (std::size_t i = 0; i < img->rgba.size(); i += 4) {
    img->rgba[i] = fill.r;
    img->rgba[i + 1] = fill.g;
    img->rgba[i + 2] = fill.b;
    img->rgba[i + 3] = fill.a;
  }
  return img;
}

ImageHandle white_texture() {
  static const ImageHandle white = make_cpu_image("white", 1, 1, {255, 255, 255, 255});
  return white;
}

}  // namespace sky
