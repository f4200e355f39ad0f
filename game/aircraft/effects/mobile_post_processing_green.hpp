#pragma once
// The green scenes' full-screen effect: the shared post-processing behaviour under this scene's
// class name, with the lush colour lookup strip of the green as its starting strip.
#include "game/aircraft/effects/mobile_post_processing.hpp"

namespace sky {

class MobilePostProcessinggREEN : public MobilePostProcessing {
 public:
  static constexpr const char* kClassName = "MobilePostProcessinggREEN";
  MobilePostProcessinggREEN();
  static void bind(Binder<MobilePostProcessinggREEN>& b);
};

}  // namespace sky
