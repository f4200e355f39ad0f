#pragma once
// The colour lookup strips the game ships with, generated rather than painted: a neutral one
// (every colour maps to itself), a warm, dusty grade for the desert and a lush grade for the green
// land. Each is made once; the same handle comes back on every call.
#include "game/aircraft/effects/cpu_image.hpp"

namespace sky {

ImageHandle neutral_lut_strip();
ImageHandle desert_lut_strip();
ImageHandle green_lut_strip();

}  // namespace sky
