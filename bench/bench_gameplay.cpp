// A headless gameplay frame of the busiest level, as tests and the autopilot run it: update,
// physics step, the frame description collected with its image effect, audio synced (null
// renderer and audio). The level with the most aircraft and targets, its second wave released,
// Bullet physics, the player's aircraft kept alive so the fight stays at full strength.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "backends/bullet/bullet_physics_world.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/aircraft/effects/mobile_post_processing.hpp"
#include "game/content/game_content.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/player_data/preferences.hpp"
#include "game/scenes/game_scenes.hpp"

namespace sky {
namespace {

int busiest_level() {
  int best = 1;
  size_t most = 0;
  for (const LevelRecord& l : GameContent::levels().levels()) {
    size_t n = l.enemies.size() + l.targets.size();
    if (l.secondWave) n += l.secondWave->enemies.size() + l.secondWave->targets.size();
    if (n > most) most = n, best = l.number;
  }
  return best;
}

void BM_GameplayFrameOfTheBusiestLevel(benchmark::State& state) {
  Log::set_enabled(false);
  World w;
  w.set_physics(std::make_unique<BulletPhysicsWorld>());
  Preferences::bind_store(&w.store());
  register_game_scenes(w.scenes());
  MobilePostProcessing::contribute_to_frames(w);
  FrameDriver driver(w);
  const int level = busiest_level();
  w.store().set_int("level", level);
  w.store().set_int("levelNo1Tut", 1);
  w.store().set_int("completeTutDone", 1);
  w.scenes().load("SkyrendGamePlay");
  for (int i = 0; i < 200; ++i) driver.run_frame(1.0 / 60);  // level and environment in place
  LevelManager* lm = LevelManager::Instance;
  lm->enableSecondaryEnemies();
  if (lm->Player)
    if (auto* dm = lm->Player->get<DamageManager>()) dm->HP = 1 << 30;
  for (int i = 0; i < 60; ++i) driver.run_frame(1.0 / 60);

  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    driver.run_frame(1.0 / 60);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_frame_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
  state.counters["level"] = level;
  state.counters["objects"] = static_cast<double>(w.objects().size());
  Preferences::bind_store(nullptr);
}
// Repetitions report mean, median and spread; the median is the figure we quote.
BENCHMARK(BM_GameplayFrameOfTheBusiestLevel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace sky

BENCHMARK_MAIN();
