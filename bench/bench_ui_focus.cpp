// What keys cost in the menu: one arrow press and release on home (the focus router finds what a
// key can reach and where the light goes), the router's once-a-frame look while the player is on
// keys, and the per-frame questions the camera, the sound and the UI drawing ask of the panels
// (which camera is drawn, which panels are covered).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/local_services.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_collector.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/ui_pointer_router.hpp"
#include "game/player_data/preferences.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/run_services.hpp"

namespace {

using namespace sky;

// The real menu scene, headless, on home with a pilot made.
class MenuBench : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    Log::set_enabled(false);
    world_ = std::make_unique<World>();
    World& w = *world_;
    w.set_services(std::make_shared<PlatformServices>(services_.view(&w.store())));
    Preferences::bind_store(&w.store());
    register_game_scenes(w.scenes());
    AdsManager::install(w);
    install_run_services(w);
    w.store().set_int("avatar1", 1);
    w.scenes().load("SelectHelicopter");
    for (int i = 0; i < 4; ++i) w.run_frame(1.0 / 60);
    router_ = std::make_unique<UiPointerRouter>();
    press("ui_right");  // keys in use from here on
  }
  void TearDown(const benchmark::State&) override {
    router_.reset();
    world_.reset();
    Preferences::bind_store(nullptr);
    Log::set_enabled(true);
  }

 protected:
  void press(const char* action) {
    router_->action(*world_, action, true);
    router_->action(*world_, action, false);
  }
  LocalServices services_;
  std::unique_ptr<World> world_;
  std::unique_ptr<UiPointerRouter> router_;
};

BENCHMARK_DEFINE_F(MenuBench, ArrowKeyOnHome)(benchmark::State& state) {
  bool right = true;
  for (auto _ : state) {
    press(right ? "ui_right" : "ui_left");
    right = !right;
  }
}
BENCHMARK_REGISTER_F(MenuBench, ArrowKeyOnHome)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(MenuBench, RouterFrameWhileOnKeys)(benchmark::State& state) {
  for (auto _ : state) router_->frame(*world_);
  state.counters["lit"] = router_->focused() ? 1 : 0;
}
BENCHMARK_REGISTER_F(MenuBench, RouterFrameWhileOnKeys)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(MenuBench, PanelQuestionsOfOneFrame)(benchmark::State& state) {
  // Beside the whole frame collected for the renderer (which asks for the camera drawn and
  // the covered panels), the sound's listener and the post effect each ask for the camera again.
  RenderList list;
  for (auto _ : state) {
    for (int i = 0; i < 2; ++i) benchmark::DoNotOptimize(Camera::drawn(*world_));
    list = RenderList{};
    RenderCollector::collect(*world_, 1280, 720, list);
    benchmark::DoNotOptimize(list.ui.size());
  }
  state.counters["objects"] = static_cast<double>(world_->objects().size());
  state.counters["ui_items"] = static_cast<double>(list.ui.size());
}
BENCHMARK_REGISTER_F(MenuBench, PanelQuestionsOfOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
