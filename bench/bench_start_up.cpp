// Start-up as the player waits for it, inside one process: from opening the window (SDL already
// loaded) to its first shown frame, and on to the first drawn frame of the busiest level, with
// the renderer, the game's set-up and the scene load in between. Each iteration starts from
// nothing; the driver's compiled shaders may stay cached between iterations, so the first
// iteration is the cold figure (exec to first swap is measured beside a peer by the side-by-side
// script).
#include <chrono>
#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "backends/bullet/bullet_physics_world.hpp"
#include "backends/sdl_gl/gl_renderer.hpp"
#include "backends/sdl_gl/sdl_gl_window.hpp"
#include "bench/bench_window.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"
#include "game/game_setup.hpp"
#include "game/player_data/preferences.hpp"

namespace {

using namespace sky;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void BM_StartToFirstFrame(benchmark::State& state) {
  Log::set_enabled(false);
  double first_swap = 0, first_frame = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    auto window = open_bench_window();
    if (!window) return state.SkipWithError("no GL window here");
    window->make_current();
    glClear(GL_COLOR_BUFFER_BIT);
    window->swap();
    first_swap += ms_since(t0);
    {
      GlRendererOptions ro;
      ro.keep_frame = false;
      GlRenderer renderer(*window, ro);
      renderer.set_quality(static_cast<GraphicsQuality>(state.range(0)));
      World world;
      world.set_physics(std::make_unique<BulletPhysicsWorld>());
      Preferences::bind_store(&world.store());
      if (setup_game(world)) return state.SkipWithError("game set-up failed");
      world.store().set_int("completeTutDone", 1);
      world.store().set_int("levelNo1Tut", 1);
      Preferences::Instance()->setLevel(24);
      world.scenes().load("SkyrendGamePlay");
      NullAudioDevice audio;
      FrameDriver driver(world, renderer, audio);
      driver.run_frame(1.0 / 60);  // the load activates
      driver.run_frame(1.0 / 60);  // the level's first drawn frame
      glFinish();
      first_frame += ms_since(t0);
      Preferences::bind_store(nullptr);
    }
  }
  state.counters["first_swap_ms"] = benchmark::Counter(first_swap, benchmark::Counter::kAvgIterations);
  state.counters["first_level_frame_ms"] = benchmark::Counter(first_frame, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_StartToFirstFrame)
    ->Arg(static_cast<int>(GraphicsQuality::Low))
    ->Arg(static_cast<int>(GraphicsQuality::High))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
