#pragma once
// The desert scenes' full-screen effect: the shared post-processing behaviour under this scene's
// class name, with the warm, dusty colour lookup strip of the desert as its starting strip.
#include "game/aircraft/effects/mobile_post_processing.hpp"

namespace sky {

class MobilePostProcessingDESERT : public MobilePostProcessing {
 public:
  static constexpr const char* kClassName = "MobilePostProcessingDESERT";
  MobilePostProcessingDESERT();
  static void bind(Binder<MobilePostProcessingDESERT>& b);
};

}  // namespace sky
