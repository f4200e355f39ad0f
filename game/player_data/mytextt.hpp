#pragma once
// A coin display: the text on its own object shows the stored balance every frame.
#include "engine/core/behaviour.hpp"

namespace sky {

class mytextt : public Behaviour {
 public:
  static constexpr const char* kClassName = "mytextt";
  void on_update() override;
};

}  // namespace sky
