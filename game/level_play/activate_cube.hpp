#pragma once
// Shows a list of objects on request (a scene event of a level).
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class activateCube : public Behaviour {
 public:
  static constexpr const char* kClassName = "activateCube";
  std::vector<Ref<GameObject>> cubes;

  void activateCube1() {
    for (auto& c : cubes)
      if (c) c->set_active(true);
  }

  static void bind(Binder<activateCube>& b) {
    b.op("activateCube1", &activateCube::activateCube1);
    b.field("cubes", &activateCube::cubes);
  }
};

}  // namespace sky
