// Cost of one headless gameplay frame of the flight kit: the physics step (Bullet) and the kit's
// per-frame and per-step work for 30 enemy aircraft and 200 rounds in flight over a height field.
// Reports the median time per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "backends/bullet/bullet_physics_world.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "game/aircraft/aircraft_factory.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/projectile.hpp"
#include "game/content/terrains/game_terrains.hpp"

namespace sky {
namespace {

constexpr int kEnemies = 30;
constexpr int kRounds = 200;

struct Arena {
  World w;
  // Owned by w; kept here so a benchmark can step Bullet alone. It stays valid for as long as w
  // does.
  BulletPhysicsWorld* physics = nullptr;
  std::vector<Ref<GameObject>> rounds;
  int next_round = 0;

  Arena() {
    Log::set_enabled(false);
    auto p = std::make_unique<BulletPhysicsWorld>();
    physics = p.get();
    w.set_physics(std::move(p));
    w.create_object("Ground").add<TerrainCollider>(terrain(GameTerrain::Green));
    // Every start position below is an offset from this height, taken at the centre of the arena.
    const float ground = terrain_height(terrain(GameTerrain::Green), 0, 0);
    auto& player = spawn_player_aircraft(w, 0, nullptr);
    player.transform().set_position({0, ground + 250, 0});
    player.get<DamageManager>()->HP = 1 << 30;  // the fight goes on for the whole run
    for (int i = 0; i < kEnemies; ++i) {
      const auto kind = i % 3 == 0 ? EnemyKind::Jet : i % 3 == 1 ? EnemyKind::Helicopter : EnemyKind::BaseHelicopter;
      // Each enemy stands 12 degrees on from the last, with radius and height varied: number 8 is
      // at 96 degrees, 360 out and 225 above the ground height.
      const float a = i * 6.2831853f / kEnemies;
      const float r = 300 + 20 * (i % 5);
      spawn_enemy(w, kind, nullptr, {std::sin(a) * r, ground + 220 + 5 * (i % 7), std::cos(a) * r}, i * 12.0f);
    }
    // New refs are empty, so the first top_up launches all 200.
    rounds.resize(kRounds);
    w.settle_new_objects();
    top_up();
    for (int i = 0; i < 120; ++i) w.run_frame(1.0 / 60);  // starts, first volleys
  }

  // Keeps 200 rounds of our own in the air: long-lived, climbing into empty sky.
  void top_up() {
    const float ground = terrain_height(terrain(GameTerrain::Green), 0, 0);
    for (auto& r : rounds) {
      // A slot whose ref still tests true is left alone; only empty ones are refilled.
      if (r) continue;
      const int i = next_round++;
      ProjectileShot s;
      // Successive rounds are 0.618034 of a turn apart, so they spread around the circle without
      // lining up, however many get replaced: round 1 at about 222 degrees, round 2 at about 85.
      // For this, next_round never goes back.
      const float a = i * 0.618034f * 6.2831853f;
      s.origin = {std::sin(a) * 500, ground + 400 + (i % 50), std::cos(a) * 500};
      s.direction = glm::normalize(glm::vec3(std::sin(a) * 0.2f, 1, std::cos(a) * 0.2f));
      s.speed = 300;
      s.range = 300 * 60;
      r = &Projectile::launch(w, s);
    }
  }
};

// Takes a copy, so sorting leaves the caller's samples in order. An even count gives the upper
// middle value: of four, the third smallest.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_FlightFrame(benchmark::State& state) {
  Arena arena;
  std::vector<double> samples;
  for (auto _ : state) {
    // Relaunching stays outside the timed span, which is why the loop reports its own time through
    // SetIterationTime.
    arena.top_up();
    const auto t0 = std::chrono::steady_clock::now();
    arena.w.run_frame(1.0 / 60);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(s);
    samples.push_back(s);
  }
  state.counters["median_ms"] = median(samples) * 1e3;
  state.counters["objects"] = static_cast<double>(arena.w.objects().size());
}
BENCHMARK(BM_FlightFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_PhysicsStepOnly(benchmark::State& state) {
  Arena arena;
  std::vector<double> samples;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    // Goes past World::run_frame straight to the backend, so the work a frame does around the step
    // is left out and top_up replaces no rounds between steps.
    arena.physics->step(0.02f);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(s);
    samples.push_back(s);
  }
  state.counters["median_ms"] = median(samples) * 1e3;
  state.counters["bullet_objects"] = arena.physics->collision_object_count();
}
BENCHMARK(BM_PhysicsStepOnly)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
}  // namespace sky

BENCHMARK_MAIN();
