#pragma once
// A marker the settings scene places on its sensitivity controls; it carries no behaviour.
#include "engine/core/behaviour.hpp"

namespace sky {

class Sensitivity : public Behaviour {
 public:
  static constexpr const char* kClassName = "Sensitivity";
};

}  // namespace sky
