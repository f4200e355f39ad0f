#pragma once
// A behaviour with a bound field, a bound list and a bound operation, for scripts to reach in
// tests of the scenario runner (and its fuzz target) without the game's scenes.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/analytics_service.hpp"
#include "engine/platform/platform_services.hpp"

namespace sky::testing {

class Gauge : public Behaviour {
 public:
  static constexpr const char* kClassName = "Gauge";
  int level = 3;
  std::vector<int> marks{7, 8, 9};
  static void bind(Binder<Gauge>& b) {
    b.field("level", &Gauge::level);
    b.field("marks", &Gauge::marks);
    b.op("Raise", &Gauge::Raise);
    b.op("Say", &Gauge::Say);
  }
  void Say(std::string line) { Log::info(line); }
  void Raise(int by) {
    level += by;
    world().services().analytics->log_event("raised", {AnalyticsParam("by", by)});
  }
};

}  // namespace sky::testing
