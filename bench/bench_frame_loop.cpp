// The frame loop's own cost: 1,000 behaviours updating and 1,000 routines waiting, per headless
// frame (collecting an empty picture and syncing no sound included).
#include <benchmark/benchmark.h>

#include "engine/core/frame_driver.hpp"
#include "engine/core/world.hpp"

namespace sky {
namespace {

class Spinner : public Behaviour {
 public:
  static constexpr const char* kClassName = "Spinner";
  float angle = 0;
  void on_update() override { angle += 90.0f * time().delta_time(); }
  void on_fixed_update() override { angle *= 0.999f; }
  Routine Wait(double seconds) {
    for (;;) co_await WaitSeconds(seconds);
  }
};

void BM_FrameWithThousandBehavioursAndRoutines(benchmark::State& state) {
  World w;
  w.scenes().register_scene("bench", [](World& world) {
    for (int i = 0; i < 1000; ++i) world.create_object("spinner" + std::to_string(i)).add<Spinner>();
  });
  w.scenes().load("bench");
  FrameDriver driver(w);
  driver.run_frame(1.0 / 60);
  driver.run_frame(1.0 / 60);
  int i = 0;
  for (auto& o : w.objects()) {
    auto* s = o->get<Spinner>();
    // Most wait long; a few wake every frame, as a busy level's timers do.
    s->start_routine(s->Wait(i++ % 50 == 0 ? 0.0 : 1000.0));
  }
  for (auto _ : state) driver.run_frame(1.0 / 60);
  state.counters["routines"] = static_cast<double>(w.routines().count());
}
// Repetitions report mean, median and spread; the median is the figure we quote.
BENCHMARK(BM_FrameWithThousandBehavioursAndRoutines)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace sky

BENCHMARK_MAIN();
