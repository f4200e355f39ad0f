#pragma once
// Switches a menu-style camera between orbiting and a fixed establishing view.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class setMain : public Behaviour {
 public:
  static constexpr const char* kClassName = "setMain";
  Ref<GameObject> camera;
  // The behaviours switched, by class name: the camera's rotate-around behaviour and the
  // rotator on the camera's parent.
  std::string rotateAroundClass = "MyCameraRotator";
  std::string parentRotatorClass = "Rotator";

  static void bind(Binder<setMain>& b);
  void on_enable() override;
  void on_disable() override;
};

}  // namespace sky
