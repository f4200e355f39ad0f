#include "game/scene_flow/load_level.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "game/shared/intro_skip.hpp"
#include "game/shared/press_skip.hpp"
#include "game/shared/scene_names.hpp"

namespace sky {

void LoadLevel::bind(Binder<LoadLevel>&) {}

void LoadLevel::on_start() { start_routine(Hop()); }

Routine LoadLevel::Hop() {
  const PressSkip skip(world());
  auto wait = skip.wait(kWaitSeconds);
  co_await wait;
  // A press here is for the whole timed start: the advert scene and the splash go on at once too.
  if (skip.pressed()) intro_skip::requested = true;
  world().scenes().load(scene_names::kLoadAds);
}

}  // namespace sky
