#pragma once
// A headless world with the real gameplay scene: the game's scenes registered, Preferences on
// the world's store, a remote configuration whose switches the test sets, and helpers to step
// time and read the analytics events.
#include <map>
#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/platform/local_services.hpp"
#include "engine/platform/remote_config.hpp"
#include "engine/store/preference_store.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/player_data/preferences.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/services/ads_manager.hpp"

namespace sky::test {

class FakeRemoteConfig final : public RemoteConfig {
 public:
  std::map<std::string, bool> values;
  AsyncHandle fetch_and_activate() override {
    auto op = std::make_shared<AsyncOperation>();
    op->finish();
    return op;
  }
  void poll() override {}
  bool get_bool(const std::string& key) const override {
    auto it = values.find(key);
    return it != values.end() && it->second;
  }
};

struct GameplayWorld {
  // The services outlive the world that names them.
  LocalServices services;
  FakeRemoteConfig remote;
  World w;

  GameplayWorld() {
    auto view = std::make_shared<PlatformServices>(services.view(&w.store()));
    view->remote_config = &remote;
    w.set_services(view);
    Preferences::bind_store(&w.store());
    register_game_scenes(w.scenes());
    AdsManager::network = AdsManager::Network::Main;
  }
  ~GameplayWorld() { Preferences::bind_store(nullptr); }

  // Stored state for a level start that skips the first-level tutorial.
  void prepare(int level, int aircraft = 0) {
    w.store().set_int("level", level);
    w.store().set_int("currentPlayer", aircraft);
    w.store().set_int("levelNo1Tut", 1);
    w.store().set_int("mode", level <= 8 ? 0 : level <= 16 ? 8 : 16);
  }
  void start() {
    w.scenes().load("SkyrendGamePlay");
    w.run_frame(1.0 / 60);
    w.run_frame(1.0 / 60);
  }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) w.run_frame(dt);
  }
  void seconds(double s, double dt = 1.0 / 60) { frames(static_cast<int>(s / dt + 0.5), dt); }

  LevelManager& level() { return *LevelManager::Instance; }
  GameManager& flow() { return *GameManager::instance; }
  size_t events(const std::string& name) { return services.analytics().count(name); }
  void kill(int n) {
    for (int i = 0; i < n; ++i) level().reportKill();
  }
};

}  // namespace sky::test
