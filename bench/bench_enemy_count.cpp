// A gameplay frame (update and physics step, headless) with 30, 100, 400 and 1,000 enemy aircraft
// around the player: how frame time grows with the size of a fight. Two helicopters to every
// jet, spread over a ring around the player and closing in; the player cannot die.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "backends/bullet/bullet_physics_world.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"
#include "game/aircraft/aircraft_factory.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/player_data/preferences.hpp"
#include "game/scenes/game_scenes.hpp"

namespace sky {
namespace {

void BM_GameplayFrameWithEnemies(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  Log::set_enabled(false);
  World w;
  w.seed(7);
  auto owned = std::make_unique<BulletPhysicsWorld>();
  BulletPhysicsWorld* physics = owned.get();
  w.set_physics(std::move(owned));
  Preferences::bind_store(&w.store());
  register_game_scenes(w.scenes());
  w.store().set_int("level", 1);
  w.store().set_int("levelNo1Tut", 1);
  w.store().set_int("completeTutDone", 1);
  w.scenes().load("SkyrendGamePlay");
  for (int i = 0; i < 200; ++i) w.run_frame(1.0 / 60);  // level and environment in place
  LevelManager* lm = LevelManager::Instance;
  GameObject* player = lm ? lm->Player.get() : nullptr;
  if (!player) {
    state.SkipWithError("no player aircraft");
    return;
  }
  if (auto* dm = player->get<DamageManager>()) dm->HP = 1 << 30;
  const glm::vec3 centre = player->transform().position();
  for (int i = 0; i < enemies; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(enemies);
    const float radius = 250.0f + 450.0f * static_cast<float>((i * 37) % 100) / 100.0f;
    const glm::vec3 at = centre + glm::vec3(std::sin(angle) * radius, 40.0f + static_cast<float>(i % 7) * 15.0f,
                                            std::cos(angle) * radius);
    auto& e = spawn_enemy(w, i % 3 == 2 ? EnemyKind::Jet : EnemyKind::Helicopter, nullptr, at,
                          glm::degrees(angle) + 180.0f);
    if (auto* dm = e.get<DamageManager>()) dm->HP = 1 << 30;  // the fight keeps its size
  }
  for (int i = 0; i < 300; ++i) w.run_frame(1.0 / 60);  // they close in and start shooting

  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    w.run_frame(1.0 / 60);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_frame_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
  state.counters["enemies"] = enemies;
  state.counters["objects"] = static_cast<double>(w.objects().size());
  state.counters["pairs"] = physics->overlapping_pair_count();  // what contact handling works through
  Preferences::bind_store(nullptr);
}
BENCHMARK(BM_GameplayFrameWithEnemies)->Arg(30)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace sky

BENCHMARK_MAIN();
