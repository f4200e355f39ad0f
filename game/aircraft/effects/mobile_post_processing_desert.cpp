#include "game/aircraft/effects/mobile_post_processing_desert.hpp"

#include "game/aircraft/effects/lut_strips.hpp"
#include "game/aircraft/effects/mobile_post_processing_bindings.hpp"

namespace sky {

// The strip only shows once the scene turns LUT on.
MobilePostProcessingDESERT::MobilePostProcessingDESERT() { SourceLut = desert_lut_strip(); }

void MobilePostProcessingDESERT::bind(Binder<MobilePostProcessingDESERT>& b) { bind_mobile_post_processing(b); }

}  // namespace sky
