#include "game/services/adsinitilizing.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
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
  co_await WaitSeconds(kWaitSeconds);
  world().scenes().load(scene_names::kSplashScene);
}

}  // namespace sky
