#include "game/aircraft/effects/lut_strips.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "game/aircraft/effects/lut_volume.hpp"

namespace sky {

namespace {
// Paints each strip pixel with grade(colour it stands for); the strip's layout is the one the
// volume conversion reads: column 16 k + i, row 15 - j hold colour (i, j, k) / 15.
ImageHandle make_strip(const char* name, const std::function<glm::vec3(glm::vec3)>& grade) {
  auto img = make_cpu_image(name, kLutStripWidth, kLutStripHeight, {0, 0, 0, 255});
  for (int y = 0; y < kLutStripHeight; ++y)
    for (int x = 0; x < kLutStripWidth; ++x) {
      const glm::vec3 in(float(x % kLutSize), float(kLutSize - 1 - y), float(x / kLutSize));
      const glm::vec3 out = glm::clamp(grade(in / float(kLutSize - 1)), 0.0f, 1.0f);
      const glm::vec3 b = glm::round(out * 255.0f);
      img->set_pixel(x, y, {std::uint8_t(b.r), std::uint8_t(b.g), std::uint8_t(b.b), 255});
    }
  return img;
}

glm::vec3 saturate_by(glm::vec3 c, float s) {
  const float luma = glm::dot(c, glm::vec3(0.2126f, 0.7152f, 0.0722f));
  return glm::mix(glm::vec3(luma), c, s);
}

// A gentle S-curve around mid grey.
glm::vec3 s_curve(glm::vec3 c, float amount) {
  const glm::vec3 smooth = c * c * (3.0f - 2.0f * c);
  return glm::mix(c, smooth, amount);
}
}  // namespace

ImageHandle neutral_lut_strip() {
  static const ImageHandle strip = make_strip("neutral_lut", [](glm::vec3 c) { return c; });
  return strip;
}

ImageHandle desert_lut_strip() {
  static const ImageHandle strip = make_strip("desert_lut", [](glm::vec3 c) {
    c = s_curve(c, 0.25f);
    c = saturate_by(c, 0.9f);
    return c * glm::vec3(1.08f, 1.0f, 0.84f) + glm::vec3(0.03f, 0.015f, 0.0f);
  });
  return strip;
}

ImageHandle green_lut_strip() {
  static const ImageHandle strip = make_strip("green_lut", [](glm::vec3 c) {
    c = s_curve(c, 0.2f);
    c = saturate_by(c, 1.2f);
    return c * glm::vec3(0.97f, 1.06f, 0.95f) + glm::vec3(0.0f, 0.01f, 0.0f);
  });
  return strip;
}

}  // namespace sky
