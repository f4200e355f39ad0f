// What the flight HUD costs a frame at low: level 1 (its first flight, with the lesson's notice)
// and level 17 as the player sees them a few seconds in, drawn at 1280x720 with and without the
// HUD, and the HUD alone over a cleared window. The HUD's share is the difference of the first
// two; the third shows its draw calls without the 3D view's.
#include <map>
#include <memory>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "backends/bullet/bullet_physics_world.hpp"
#include "bench/bench_window.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"
#include "game/game_setup.hpp"
#include "game/player_data/preferences.hpp"

namespace {

using namespace sky;

BenchRenderer& window() {
  static BenchRenderer w = [] {
    BenchRenderer r = open_bench_renderer();
    if (r.renderer) r.renderer->set_quality(GraphicsQuality::Low);
    return r;
  }();
  return w;
}

// The frame of `level` six seconds into a first start of it, from a store with nothing in it.
const RenderList* level_frame(int level) {
  static std::map<int, RenderList> frames;
  if (auto it = frames.find(level); it != frames.end()) return &it->second;
  BenchRenderer& w = window();
  if (!w.renderer) return nullptr;
  World world;
  world.set_physics(std::make_unique<BulletPhysicsWorld>());
  Preferences::bind_store(&world.store());
  if (setup_game(world)) return nullptr;
  world.store().set_int("mode", (level - 1) / 8 * 8);
  Preferences::Instance()->setLevel(level);
  world.scenes().load("SkyrendGamePlay");
  NullAudioDevice audio;
  FrameDriver driver(world, *w.renderer, audio);
  for (int i = 0; i < 360; ++i) driver.run_frame(1.0 / 60);
  RenderList frame = driver.frame();
  Preferences::bind_store(nullptr);
  return &frames.emplace(level, std::move(frame)).first->second;
}

// Arguments: the level, then what is drawn (0 the whole frame, 1 without the HUD, 2 the HUD alone).
void BM_HudAtLow(benchmark::State& state) {
  const RenderList* frame = level_frame(static_cast<int>(state.range(0)));
  if (!frame) return state.SkipWithError("no GL window or game here");
  RenderList list = *frame;
  if (state.range(1) == 1) list.ui.clear();
  if (state.range(1) == 2) {
    list.camera.reset();
    list.post_effect.enabled = false;  // left on, a view without a camera would run the image effect
  }
  state.SetLabel(state.range(1) == 0 ? "whole frame" : state.range(1) == 1 ? "without the HUD" : "the HUD alone");
  GlRenderer& r = *window().renderer;
  for (auto _ : state) {
    r.render(list);
    r.present();
    glFinish();
  }
  state.counters["draw_calls"] = r.last_frame_stats().draw_calls;
  state.counters["hud_items"] = static_cast<double>(list.ui.size());
}

BENCHMARK(BM_HudAtLow)
    ->ArgsProduct({{1, 17}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
