#pragma once
// Marks the root of an environment scene added around a level: which ground it is and the sky
// that suits it. The ground itself is the terrain collider and the drawn terrain of that kind.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/physics/terrain_height.hpp"

namespace sky {

class EnvironmentRoot : public Behaviour {
 public:
  static constexpr const char* kClassName = "EnvironmentRoot";
  std::string scene;  // "sea", "green", "desert"
  int envNum = 0;
  TerrainHandle terrain;
  std::string sky;
  int landmarks = 0;

  static void bind(Binder<EnvironmentRoot>& b) {
    b.field("scene", &EnvironmentRoot::scene);
    b.field("envNum", &EnvironmentRoot::envNum);
    b.field("sky", &EnvironmentRoot::sky);
    b.field("landmarks", &EnvironmentRoot::landmarks);
  }
};

}  // namespace sky
