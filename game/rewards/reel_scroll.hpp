#pragma once
// A lottery reel's rolling strip: its child pictures run down through the reel window and wrap
// round to the top, while the strip is shown.
#include "engine/core/behaviour.hpp"

namespace sky {

class ReelScroll : public Behaviour {
 public:
  static constexpr const char* kClassName = "ReelScroll";
  float spacing = 110;  // reference pixels between two symbols
  float speed = 1400;   // reference pixels per second

  void on_update() override;

 private:
  float offset_ = 0;
};

}  // namespace sky
