/*
 * Rearranges the bytes of a flat lookup strip into a cube of texels without changing their values.
 * The copy loop checks no ranges itself, so a strip from a caller is measured before it gets
 * there.
 */
#include "game/aircraft/effects/lut_volume.hpp"

#include "engine/core/log.hpp"
#include "game/aircraft/effects/lut_strips.hpp"

namespace sky {

namespace {
LutVolume convert_well_formed(const CpuImage& s) {
  auto v = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(kLutSize) * kLutSize * kLutSize * 4);
  for (int k = 0; k < kLutSize; ++k)
    for (int j = 0; j < kLutSize; ++j)
      for (int i = 0; i < kLutSize; ++i) {
        const std::size_t to = static_cast<std::size_t>(i + kLutSize * j + kLutSize * kLutSize * k) * 4;
        // Texel (1, 2, 3) reads strip pixel 1 + 48 + 256 * 13 = 3377 and lands at texel 1 + 32 +
        // 768 = 801. The row is flipped because green grows downwards in the strip.
        const std::size_t from = static_cast<std::size_t>(i + kLutSize * k + kLutStripWidth * (kLutSize - 1 - j)) * 4;
        for (int c = 0; c < 4; ++c) (*v)[to + c] = s.rgba[from + c];
      }
  return v;
}
}  // namespace

LutVolume neutral_lut_volume() { return convert_well_formed(*neutral_lut_strip()); }

LutVolume convert_lut_strip(const CpuImage& strip) {
  if (strip.width != kLutStripWidth || strip.height != kLutStripHeight || !strip.well_formed()) {
    Log::warn("colour lookup strip '" + strip.name + "' is " + std::to_string(strip.width) + " x " +
              std::to_string(strip.height) + " with " + std::to_string(strip.rgba.size()) +
              " bytes, not 256 x 16 RGBA: using the neutral lookup instead");
    return neutral_lut_volume();
  }
  return convert_well_formed(strip);
}

}  // namespace sky
