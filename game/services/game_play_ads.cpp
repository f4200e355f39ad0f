/*
 * Passes a review request to ReviewController when the object is enabled at certain levels.
 */
#include "game/services/game_play_ads.hpp"

#include "engine/core/bindings.hpp"
#include "game/player_data/preferences.hpp"
#include "game/services/review_controller.hpp"

namespace sky {

void GamePlayAds::bind(Binder<GamePlayAds>&) {}

void GamePlayAds::on_enable() {
  // Without a live controller the level is not read.
  if (!ReviewController::instance) return;
  const int level = Preferences::Instance()->Level();
  if (level == 2 || level == 4) ReviewController::instance->RequestReview();
}

}  // namespace sky
