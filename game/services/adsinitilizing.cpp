#include "game/services/adsinitilizing.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/shared/intro_skip.hpp"
#include "game/shared/press_skip.hpp"
#include "game/shared/scene_names.hpp"
#include "game/services/ads_manager.hpp"

namespace sky {

void Adsinitilizing::bind(Binder<Adsinitilizing>&) {}

void Adsinitilizing::on_start() {
  start_routine(Delay());
  if (AdsManager::Instance) AdsManager::Instance->LoadAd();
  else Log::warn("advert start-up: no advert service, no opening advert");
}

Routine Adsinitilizing::Delay() {
  // A press on the boot screen or here goes on at once; the advert is still asked for.
  if (!intro_skip::requested) {
    const PressSkip skip(world());
    auto wait = skip.wait(kWaitSeconds);
    co_await wait;
    if (skip.pressed()) intro_skip::requested = true;
  }
  world().scenes().load(scene_names::kSplashScene);
}

}  // namespace sky
