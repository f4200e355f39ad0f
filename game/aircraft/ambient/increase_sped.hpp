#pragma once
// A marker scenes place on speed-boost props; it carries no behaviour.
#include "engine/core/behaviour.hpp"

namespace sky {

class increaseSped : public Behaviour {
 public:
  static constexpr const char* kClassName = "increaseSped";
};

}  // namespace sky
