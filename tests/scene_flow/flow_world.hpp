#pragma once
// A headless world with the game's scenes registered and Preferences on its in-memory store;
// time is stepped by hand at 64 frames a second, a step that adds up exactly in binary, so a
// wait of S seconds ends on the frame S seconds later and timelines compare to the frame.
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/local_services.hpp"
#include "game/player_data/preferences.hpp"
#include "game/scene_flow/splash_scene.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/services/ads_manager.hpp"

namespace sky::test {

struct FlowWorld {
  static constexpr double kDt = 1.0 / 64;
  World w;

  FlowWorld() {
    Preferences::bind_store(&w.store());
    register_game_scenes(w.scenes());
    SplashScene::skipIntro = false;
    AdsManager::network = AdsManager::Network::Main;
  }
  ~FlowWorld() {
    Preferences::bind_store(nullptr);
    SplashScene::skipIntro = false;
    Log::set_min_level(LogLevel::Info);  // the splash lowers it for the rest of a run
  }

  // Loads a scene, builds it (first frame) and starts it (second frame): timelines count from here.
  void enter(const std::string& name) {
    w.scenes().load(name);
    frames(2);
    entered_at = w.time().time();
  }
  double since_enter() { return w.time().time() - entered_at; }
  double entered_at = 0;
  void frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) w.run_frame(dt);
  }
  void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }
  // Advances frame by frame until the active scene is `name`; the scaled time it took, or -1.
  double seconds_until_scene(const std::string& name, double limit = 60) {
    const double start = w.time().time();
    while (w.time().time() - start < limit) {
      if (w.scenes().active_scene() == name) return w.time().time() - start;
      w.run_frame(kDt);
    }
    return -1;
  }
  LocalServices& services() { return *w.default_services(); }
  std::string scene() const { return w.scenes().active_scene(); }
};

}  // namespace sky::test
