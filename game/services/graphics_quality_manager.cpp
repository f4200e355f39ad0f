/*
 * Does two separate jobs: a delayed memory report through the platform services, and a picture
 * quality choice that is checked and written to the preference store by name. Nothing here applies
 * the quality itself.
 */
#include "game/services/graphics_quality_manager.hpp"

#include <string>

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/render/graphics_quality.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

void GraphicsQualityManager::bind(Binder<GraphicsQualityManager>& b) {
  b.op("DetectDeviceGraphicsQuality", &GraphicsQualityManager::DetectDeviceGraphicsQuality);
  b.op("SetQuality", &GraphicsQualityManager::SetQuality);
  b.field_fn("quality", [](GraphicsQualityManager& g) { return keys::graphicsQuality.get(g.world().store()); });
}

void GraphicsQualityManager::on_start() { invoke("DetectDeviceGraphicsQuality", 2); }

void GraphicsQualityManager::SetQuality(int level) {
  // Guards the cast below: 2 is accepted, while -1 and 3 are refused.
  if (level < 0 || level > static_cast<int>(GraphicsQuality::High)) {
    Log::warn("picture quality " + std::to_string(level) + " is not 0 (low), 1 (medium) or 2 (high)");
    return;
  }
  keys::graphicsQuality.set(world().store(), graphics_quality_name(static_cast<GraphicsQuality>(level)));
}

void GraphicsQualityManager::DetectDeviceGraphicsQuality() {
  const PlatformServices& s = world().services();
  // Either service may be absent, and then no report is sent.
  if (!s.analytics || !s.device) return;
  // A device with 8192 MB logs "system_memory8192".
  s.analytics->log_event("system_memory" + std::to_string(s.device->system_memory_mb()));
}

}  // namespace sky
