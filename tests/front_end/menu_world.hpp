#pragma once
// A headless world holding the real menu scene, Preferences on the world's store.
#include <string>

#include "engine/core/world.hpp"
#include "engine/platform/local_services.hpp"
#include "engine/store/preference_store.hpp"
#include "game/player_data/preferences.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/run_services.hpp"

namespace sky::test {

struct MenuWorld {
  LocalServices services;
  World w;

  MenuWorld() {
    w.set_services(std::make_shared<PlatformServices>(services.view(&w.store())));
    Preferences::bind_store(&w.store());
    register_game_scenes(w.scenes());
    AdsManager::network = AdsManager::Network::Main;
    AdsManager::install(w);  // the run-long advert service and services, as the game sets them up
    install_run_services(w);
  }
  ~MenuWorld() { Preferences::bind_store(nullptr); }

  void open_menu() {
    w.scenes().load("SelectHelicopter");
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) w.run_frame(1.0 / 60);
  }
  template <class T>
  T& get(const char* name) {
    return *static_cast<T*>(w.find_behaviour(name));
  }
  PreferenceStore& store() { return w.store(); }
};

}  // namespace sky::test
