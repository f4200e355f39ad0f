#include "game/aircraft/effects/mobile_post_processing_green.hpp"

#include "game/aircraft/effects/lut_strips.hpp"
#include "game/aircraft/effects/mobile_post_processing_bindings.hpp"

namespace sky {

// The strip only shows once the scene turns LUT on.
MobilePostProcessinggREEN::MobilePostProcessinggREEN() { SourceLut = green_lut_strip(); }

void MobilePostProcessinggREEN::bind(Binder<MobilePostProcessinggREEN>& b) { bind_mobile_post_processing(b); }

}  // namespace sky
