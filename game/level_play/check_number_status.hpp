#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"

namespace sky {

// A level-number tag a designer leaves on objects; no behaviour.
class CheckNumberStatus : public Behaviour {
 public:
  static constexpr const char* kClassName = "CheckNumberStatus";
  int lvlnumber = 0;
  static void bind(Binder<CheckNumberStatus>& b) { b.field("lvlnumber", &CheckNumberStatus::lvlnumber); }
};

}  // namespace sky
