#pragma once
// Colour lookup: the 256 x 16 strip designers paint (sixteen 16 x 16 slices side by side) and the
// 16 x 16 x 16 volume the composition pass samples.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/aircraft/effects/cpu_image.hpp"

namespace sky {

inline constexpr int kLutSize = 16;
inline constexpr int kLutStripWidth = kLutSize * kLutSize;  // 256
inline constexpr int kLutStripHeight = kLutSize;            // 16

// RGBA8 texels, texel (i, j, k) at (i + 16 j + 256 k) * 4: red along i, green along j, blue
// along k. Uploaded as a 3D texture without mipmaps that clamps its coordinates.
using LutVolume = std::shared_ptr<const std::vector<std::uint8_t>>;

// Volume texel (i, j, k) comes from strip column 16 k + i and row 15 - j (rows counted from the
// bottom). A strip that is not 256 x 16 (or whose pixels do not fill it) is reported and gives
// the neutral volume, which leaves colours as they are.
LutVolume convert_lut_strip(const CpuImage& strip);

// The volume that maps every colour to itself.
LutVolume neutral_lut_volume();

}  // namespace sky
