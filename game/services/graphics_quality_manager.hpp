#pragma once
// Reports the device's memory to analytics two seconds after it starts ("system_memory" and the
// size in megabytes, as one event name).
#include "engine/core/behaviour.hpp"

namespace sky {

class GraphicsQualityManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "GraphicsQualityManager";

  static void bind(Binder<GraphicsQualityManager>& b);
  void DetectDeviceGraphicsQuality();
  void on_start() override;
};

}  // namespace sky
