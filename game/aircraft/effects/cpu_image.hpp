#pragma once
// A picture held in memory as RGBA8, the form the effect's masks and colour lookup strips take.
// Its identity is the shared pointer: two handles name the same texture when they point to the
// same image, however alike two images look.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace sky {

struct CpuImage {
  std::string name;  // for log lines
  int width = 0;
  int height = 0;
  // width * height * 4 bytes, rows from the bottom row up: pixel (x, y) starts at (y * width + x) * 4.
  std::vector<std::uint8_t> rgba;

  bool well_formed() const {
    return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
  }
  // Pixel (x, y), y counted from the bottom row; outside the picture or in a malformed one: black.
  glm::u8vec4 pixel(int x, int y) const;
  void set_pixel(int x, int y, glm::u8vec4 c);
};

using ImageHandle = std::shared_ptr<const CpuImage>;

// A blank image of the given size and colour.
std::shared_ptr<CpuImage> make_cpu_image(std::string name, int width, int height, glm::u8vec4 fill);

// The 1 x 1 plain white texture that stands in for a missing mask (one shared image).
ImageHandle white_texture();

}  // namespace sky
