#pragma once
#include "engine/core/behaviour.hpp"

namespace sky {

// Marks an enemy aircraft for designers; no behaviour.
class Plane_AI : public Behaviour {
 public:
  static constexpr const char* kClassName = "Plane_AI";
};

}  // namespace sky
