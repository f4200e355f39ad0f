#pragma once
// Reports the device's memory to analytics two seconds after it starts ("system_memory" and the
// size in megabytes, as one event name), and keeps the player's picture quality choice: the
// stored setting the frame driver follows from the next frame on.
#include "engine/core/behaviour.hpp"

namespace sky {

class GraphicsQualityManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "GraphicsQualityManager";

  static void bind(Binder<GraphicsQualityManager>& b);
  void DetectDeviceGraphicsQuality();
  // 0 low, 1 medium, 2 high; anything else is refused and changes nothing.
  void SetQuality(int level);
  void on_start() override;
};

}  // namespace sky
