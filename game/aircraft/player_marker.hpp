#pragma once
// Marks the player's aircraft: the flight camera follows it, and its cockpit cameras join the
// camera's list of views when it starts.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class PlayerMarker : public Behaviour {
 public:
  static constexpr const char* kClassName = "PlayerMarker";
  std::vector<Ref<GameObject>> CockpitCameras;

  static void bind(Binder<PlayerMarker>& b);
  void on_start() override;
};

}  // namespace sky
