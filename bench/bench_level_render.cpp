// The busiest level as a player sees it: level 24 (with its second wave released) played for a
// few seconds, then its frames run through the frame driver and drawn at 1280x720 off-screen
// with the image effect at each graphics quality level, beside a clear-and-swap frame on the
// same window. Reports draw calls.
#include <algorithm>
#include <cstdlib>
#include <memory>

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
#include "game/level_play/level_manager.hpp"
#include "game/player_data/preferences.hpp"

namespace {

using namespace sky;

struct Scene {
  std::unique_ptr<SdlGlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<World> world;
  std::unique_ptr<NullAudioDevice> audio;
  std::unique_ptr<FrameDriver> driver;
};

Scene& scene() {
  static Scene s = [] {
    Scene r;
    Log::set_enabled(false);
    r.window = open_bench_window();
    if (!r.window) return r;
    GlRendererOptions ro;
    ro.keep_frame = false;  // as the game draws: straight to the window
    r.renderer = std::make_unique<GlRenderer>(*r.window, ro);
    r.world = std::make_unique<World>();
    r.world->set_physics(std::make_unique<BulletPhysicsWorld>());
    Preferences::bind_store(&r.world->store());
    if (setup_game(*r.world)) return Scene{};
    r.world->store().set_int("completeTutDone", 1);
    r.world->store().set_int("levelNo1Tut", 1);
    r.world->store().set_int("mode", 16);
    Preferences::Instance()->setLevel(24);
    r.world->scenes().load("SkyrendGamePlay");
    r.audio = std::make_unique<NullAudioDevice>();
    r.driver = std::make_unique<FrameDriver>(*r.world, *r.renderer, *r.audio);
    for (int i = 0; i < 300; ++i) r.driver->run_frame(1.0 / 60);
    if (LevelManager::Instance) LevelManager::Instance->enableSecondaryEnemies();
    for (int i = 0; i < 60; ++i) r.driver->run_frame(1.0 / 60);
    return r;
  }();
  return s;
}

void BM_ClearAndSwap(benchmark::State& state) {
  Scene& s = scene();
  if (!s.renderer) return state.SkipWithError("no GL window here");
  RenderList empty;
  for (auto _ : state) {
    s.renderer->render(empty);
    s.renderer->present();
    glFinish();
  }
}

// The argument is the graphics quality level (0 low, 1 medium, 2 high).
void BM_BusiestLevelFrame(benchmark::State& state) {
  Scene& s = scene();
  if (!s.renderer) return state.SkipWithError("no GL window here");
  const auto quality = static_cast<GraphicsQuality>(state.range(0));
  state.SetLabel(graphics_quality_name(quality));
  s.renderer->set_quality(quality);
  for (auto _ : state) {
    // The world holds still (a frame of no time), so every quality level draws the very same
    // picture: played on, the level would be won or lost by the time the last one runs.
    s.driver->run_frame(0.0);
    glFinish();
  }
  state.counters["draw_calls"] = s.renderer->last_frame_stats().draw_calls;
  state.counters["triangles"] = s.renderer->last_frame_stats().triangles;
  state.counters["meshes"] = static_cast<double>(s.driver->frame().meshes.size());
}

// The busiest level's frame under a full-window tint (the hit flash) drawn first in the HUD.
// Argument 0: at low, blended by the HUD over the flat 3D view (there is no pass of the view's
// own to lay it on); 1: at medium, laid on by the upscale of the smaller 3D view; 2: at medium,
// blended by the HUD's own pass over every window pixel (a clip that spans the window keeps it
// there).
void BM_BusiestLevelFrameUnderAHitFlash(benchmark::State& state) {
  Scene& s = scene();
  if (!s.renderer) return state.SkipWithError("no GL window here");
  s.renderer->set_quality(state.range(0) == 0 ? GraphicsQuality::Low : GraphicsQuality::Medium);
  s.driver->run_frame(0.0);
  RenderList list = s.driver->frame();
  UiDraw flash = UiDraw::rect({0, 0}, list.canvas_size, {1.0f, 0.1f, 0.05f, 0.35f});
  if (state.range(0) == 2) flash.clip = UiClip{{0, 0}, list.canvas_size};
  for (const UiDraw& d : list.ui) flash.sorting_order = std::min(flash.sorting_order, d.sorting_order);
  list.ui.insert(list.ui.begin(), flash);
  state.SetLabel(state.range(0) == 0   ? "low, blended by the HUD"
                 : state.range(0) == 1 ? "medium, laid on by the upscale"
                                       : "medium, blended by the HUD");
  for (auto _ : state) {
    s.renderer->render(list);
    s.renderer->present();
    glFinish();
  }
  state.counters["draw_calls"] = s.renderer->last_frame_stats().draw_calls;
}

BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BusiestLevelFrame)
    ->Arg(static_cast<int>(GraphicsQuality::Low))
    ->Arg(static_cast<int>(GraphicsQuality::Medium))
    ->Arg(static_cast<int>(GraphicsQuality::High))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BusiestLevelFrameUnderAHitFlash)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
