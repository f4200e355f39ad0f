/*
 * Runs a background scene load as a routine that is polled once a frame. on_update() advances the
 * timer, Load() turns it into the bar and percentage, and TapToContinue() only raises a flag that
 * Load() reads. Activation is held back until the read, the timer and the flag all agree.
 */
#include "game/scene_flow/scene_loader.hpp"

#include <cmath>

#include "engine/core/bindings.hpp"
#include "engine/core/scene_load.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace sky {

bool SceneLoader::FirstOpen = false;

void SceneLoader::bind(Binder<SceneLoader>& b) {
  b.op("LoadScene", static_cast<void (SceneLoader::*)()>(&SceneLoader::LoadScene));
  // Bound names cannot be overloaded: scripts reach the named form under its own name.
  b.op("LoadSceneByName", static_cast<void (SceneLoader::*)(std::string)>(&SceneLoader::LoadScene));
  b.op("TapToContinue", &SceneLoader::TapToContinue);
  b.field("sceneName_s", &SceneLoader::sceneName_s);
  b.field("executeInStart", &SceneLoader::executeInStart);
  b.field("autoLoadNextSceneOnComplete", &SceneLoader::autoLoadNextSceneOnComplete);
  b.field("waitTimeToLoad", &SceneLoader::waitTimeToLoad);
  b.field("sceneLoaderEnabledTime", &SceneLoader::sceneLoaderEnabledTime);
  b.field("loadingBar_I", &SceneLoader::loadingBar_I);
  b.field("loadingVal", &SceneLoader::loadingVal);
  b.field_fn("loadingBarValue", [](SceneLoader& s) { return s.loadingBar_I ? s.loadingBar_I->value() : 0.0f; });
}

void SceneLoader::on_created() { FirstOpen = true; }

void SceneLoader::on_enable() {
  // The timer counts from enabling, not from LoadScene(): a load begun 3 s later with a wait of 5
  // opens its bar at 60%.
  sceneLoaderEnabledTime = 0;
  time().set_time_scale(1);
}

void SceneLoader::on_start() {
  if (executeInStart) LoadScene();
}

void SceneLoader::on_update() { sceneLoaderEnabledTime += time().delta_time(); }

void SceneLoader::LoadScene() { start_routine(Load()); }

void SceneLoader::LoadScene(std::string sceneName) {
  // The name stays in the field, so a later LoadScene() without a name loads this scene again.
  sceneName_s = std::move(sceneName);
  LoadScene();
}

// An early tap is remembered: the scene then changes by itself once the wait is over.
void SceneLoader::TapToContinue() { autoLoadNextSceneOnComplete = true; }

Routine SceneLoader::Load() {
  co_await NextFrame();
  std::shared_ptr<SceneLoad> load = world().scenes().load_async(sceneName_s, false);
  if (!load) co_return;  // an unknown name was logged by the scene manager
  load->allow_scene_activation = false;
  while (!load->done()) {
    // on_update() keeps adding time, so the cap holds the share at 1 or less; 2 s of 5 shows 40%,
    // 5.02 s shows 100%. With a wait of 0 the timer is pinned to 0 and the share is 1.
    if (sceneLoaderEnabledTime > waitTimeToLoad) sceneLoaderEnabledTime = waitTimeToLoad;
    const float share = waitTimeToLoad > 0 ? sceneLoaderEnabledTime / waitTimeToLoad : 1.0f;
    if (loadingBar_I) loadingBar_I->set_value(share);
    if (loadingVal) loadingVal->text = std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
    if (load->progress() >= 0.9f && autoLoadNextSceneOnComplete && sceneLoaderEnabledTime >= waitTimeToLoad)
      load->allow_scene_activation = true;
    co_await NextFrame();
  }
}

}  // namespace sky
