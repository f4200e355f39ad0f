#pragma once
// Lifts the frame-rate cap on phones, whose default cap is far below what they can show.
// The desktop build leaves the cap to the display.
#include "engine/core/behaviour.hpp"

namespace sky {

class FPS60 : public Behaviour {
 public:
  static constexpr const char* kClassName = "FPS60";

  void on_created() override;
};

}  // namespace sky
