#include "game/scene_flow/load_level.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "game/shared/scene_names.hpp"

namespace sky {

void LoadLevel::bind(Binder<LoadLevel>&) {}

void LoadLevel::on_start() { start_routine(Hop()); }

Routine LoadLevel::Hop() {
  co_await WaitSeconds(kWaitSeconds);
  world().scenes().load(scene_names::kLoadAds);
}

}  // namespace sky
