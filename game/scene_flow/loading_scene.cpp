/*
 * Fills the loading bar on a timer and then asks for the gameplay scene. Fill and on_update share
 * `value`: the routine drives the bar with it and at the end sets it to 1, which on_update takes
 * as the signal to load.
 */
#include "game/scene_flow/loading_scene.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "game/shared/scene_names.hpp"

namespace sky {

void LoadingScene::bind(Binder<LoadingScene>& b) {
  b.op("DisableVid", &LoadingScene::DisableVid);
  b.field("value", &LoadingScene::value);
  b.field("timetoWait", &LoadingScene::timetoWait);
  b.field("LoadingBar", &LoadingScene::LoadingBar);
  b.field("video", &LoadingScene::video);
}

void LoadingScene::on_start() {
  time().set_time_scale(1);
  skip_ = PressSkip(world());
  start_routine(Fill());
}

void LoadingScene::DisableVid() {
  if (video) video->set_active(false);
  start_routine(Fill());
}

Routine LoadingScene::Fill() {
  co_await WaitSeconds(timetoWait);
  // With the defaults, nine doublings take value from 0.1 to 51.2, and ten waits of 0.5 s make the
  // 5 s.
  for (int i = 0; i < 9; ++i) {
    if (LoadingBar) LoadingBar->fill_amount = value;
    value *= 2;
    co_await WaitSeconds(timetoWait);
  }
  if (LoadingBar) LoadingBar->fill_amount = value;
  value = 1;
  stop_all_routines();
}

void LoadingScene::on_update() {
  // Exactly 1 only after the last step: doubling 0.1 never lands on it. A press goes on at once.
  if ((value == 1 || skip_.pressed()) && !loading_) {
    // value stays at 1 afterwards, so without this flag the load would be asked for again on later
    // frames.
    loading_ = true;
    world().scenes().load(scene_names::kSkyrendGamePlay);
  }
}

}  // namespace sky
