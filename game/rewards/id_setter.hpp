#pragma once
// Sets the reward kind a watch-advert button asks for on the dispatcher created last.
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"

namespace sky {

class IdSetter : public Behaviour {
 public:
  static constexpr const char* kClassName = "IdSetter";
  int32_t ID = 0;

  static void bind(Binder<IdSetter>& b);
  void GetId();
};

}  // namespace sky
