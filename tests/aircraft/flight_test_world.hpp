#pragma once
// A headless world for the flight kit's tests: optional Bullet physics, the level-play objects
// the kit reports to, and helpers to step frames and hold the touch controls.
#include <memory>
#include <string>
#include <vector>

#include "backends/bullet/bullet_physics_world.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/local_services.hpp"
#include "engine/ui/text.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/player_data/score_script.hpp"
#include "game/player_data/statistics.hpp"

namespace sky::test {

struct FlightWorld {
  World w;
  BulletPhysicsWorld* physics = nullptr;

  explicit FlightWorld(bool with_physics = true) {
    if (with_physics) {
      auto p = std::make_unique<BulletPhysicsWorld>();
      physics = p.get();
      w.set_physics(std::move(p));
    }
  }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) w.run_frame(dt);
  }
  void seconds(double s, double dt = 1.0 / 60) { frames(static_cast<int>(s / dt + 0.5), dt); }
  // Runs frames until `done` holds or `limit` seconds pass; returns whether it held.
  template <class F>
  bool run_until(F done, double limit, double dt = 1.0 / 60) {
    for (double t = 0; t < limit; t += dt) {
      if (done()) return true;
      w.run_frame(dt);
    }
    return done();
  }
  int events_starting(const std::string& prefix) {
    int n = 0;
    for (auto& e : w.default_services()->analytics().events())
      if (e.name.rfind(prefix, 0) == 0) ++n;
    return n;
  }
};

// The level-play objects a fight reports to: a level with a quota, its enemy counter, the level
// flow, the coin display and the statistics. The level setup itself stays disabled, so it
// neither chooses nor places aircraft; it only counts.
struct LevelObjects {
  LevelManager* level = nullptr;
  GameManager* flow = nullptr;
  Text* counter = nullptr;
  Statistics* stats = nullptr;

  LevelObjects(World& w, int quota) {
    auto& root = w.create_object("Level");
    level = &root.add<LevelManager>();
    level->set_enabled(false);
    level->myLevels.resize(1);
    level->myLevels[0].totalEnimies = quota;
    level->curLevel = 1;
    auto& counter_obj = w.create_object("EnemyCounter", &root);
    counter = &counter_obj.add<Text>();
    counter->text = std::to_string(quota);
    level->enemyCounter = counter;
    flow = &root.add<GameManager>();
    root.add<ScoreScript>();
    stats = &root.add<Statistics>();
  }
};

// Records the diagnostic log while alive.
struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    Log::set_sink([this](LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogCapture() { Log::set_sink({}); }
  int count(const std::string& line) const {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
  }
};

}  // namespace sky::test
