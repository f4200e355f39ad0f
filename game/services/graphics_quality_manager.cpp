#include "game/services/graphics_quality_manager.hpp"

#include <string>

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"

namespace sky {

void GraphicsQualityManager::bind(Binder<GraphicsQualityManager>& b) {
  b.op("DetectDeviceGraphicsQuality", &GraphicsQualityManager::DetectDeviceGraphicsQuality);
}

void GraphicsQualityManager::on_start() { invoke("DetectDeviceGraphicsQuality", 2); }

void GraphicsQualityManager::DetectDeviceGraphicsQuality() {
  const PlatformServices& s = world().services();
  if (!s.analytics || !s.device) return;
  s.analytics->log_event("system_memory" + std::to_string(s.device->system_memory_mb()));
}

}  // namespace sky
