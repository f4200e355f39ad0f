// The image effect as medium draws it, on its own, from a 640x360 picture to a 1280x720 window,
// each way beside the plain upscale it replaces: composed at the picture's size after its blur
// copy and then upscaled, or composed in the upscale itself. The flight camera's effect: a glow, the
// filter and the vignette. Drawn straight to the window, as the game draws.
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "backends/sdl_gl/gl_post_process.hpp"
#include "backends/sdl_gl/sdl_gl_window.hpp"
#include "bench/bench_window.hpp"
#include "engine/core/log.hpp"

namespace {

using namespace sky;

constexpr int kWidth = 1280, kHeight = 720;

struct Stage {
  std::unique_ptr<SdlGlWindow> window;
  std::unique_ptr<GlPostProcess> post;
  std::unique_ptr<GlRenderTarget> picture, graded;
  PostEffectFrame effect;
};

// A picture with a bright band (sky by the sun) over a darker, varied lower half, so the glow
// has something to pick out.
std::vector<std::uint8_t> test_picture(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
      const bool sky = y > h / 2;
      p[0] = static_cast<std::uint8_t>(sky ? 200 + (x % 56) : (x * 7 + y * 3) % 160);
      p[1] = static_cast<std::uint8_t>(sky ? 220 : 90 + (y % 90));
      p[2] = static_cast<std::uint8_t>(sky ? 250 : 60 + (x % 70));
      p[3] = 255;
    }
  return px;
}

Stage& stage() {
  static Stage s = [] {
    Stage r;
    Log::set_enabled(false);
    r.window = open_bench_window();
    if (!r.window) return r;
    r.post = std::make_unique<GlPostProcess>();
    r.picture = std::make_unique<GlRenderTarget>(kWidth / 2, kHeight / 2, true, 1);
    r.graded = std::make_unique<GlRenderTarget>(kWidth / 2, kHeight / 2, false, 1);
    const std::vector<std::uint8_t> px = test_picture(kWidth / 2, kHeight / 2);
    glBindTexture(GL_TEXTURE_2D, r.picture->colour);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth / 2, kHeight / 2, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    r.effect.enabled = true;
    r.effect.keywords = {"BLOOM", "FILTER", "SHARPEN"};
    r.effect.blur_passes = 3;
    r.effect.properties = {{"_BloomColor", glm::vec4(0.35f)},
                           {"_BloomData", {0.8f, 0.4f, 0.8f, 1.0f / 1.6f}},
                           {"_BloomDiffuse", glm::vec4(0.5f)},
                           {"_Color", {0.98f, 1.02f, 1.0f, 1.0f}},
                           {"_Contrast", glm::vec4(1.06f)},
                           {"_Brightness", glm::vec4(-0.06f)},
                           {"_Saturation", glm::vec4(1.15f)},
                           {"_VignetteColor", {0.0f, 0.0f, 0.0f, 0.8f}},
                           {"_VignetteAmount", glm::vec4(0.88f)},
                           {"_VignetteSoftness", glm::vec4(0.33f)}};
    return r;
  }();
  return s;
}

void finish_frame(Stage& s) {
  s.window->swap();
  glFinish();
}

void BM_PlainUpscale(benchmark::State& state) {
  Stage& s = stage();
  if (!s.window) return state.SkipWithError("no GL window here");
  for (auto _ : state) {
    bind_target(nullptr, kWidth, kHeight);
    s.post->copy(s.picture->colour);
    finish_frame(s);
  }
}

void BM_EffectAtPictureSizeThenUpscale(benchmark::State& state) {
  Stage& s = stage();
  if (!s.window) return state.SkipWithError("no GL window here");
  for (auto _ : state) {
    bind_target(s.graded.get(), kWidth, kHeight);
    s.post->apply(s.effect, *s.picture, 1, true);
    bind_target(nullptr, kWidth, kHeight);
    s.post->copy(s.graded->colour);
    finish_frame(s);
  }
}

void BM_EffectComposedInTheUpscale(benchmark::State& state) {
  Stage& s = stage();
  if (!s.window) return state.SkipWithError("no GL window here");
  for (auto _ : state) {
    bind_target(nullptr, kWidth, kHeight);
    if (!s.post->compose_upscaled(s.effect, *s.picture)) return state.SkipWithError("the variant does not build");
    finish_frame(s);
  }
}

BENCHMARK(BM_PlainUpscale)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EffectAtPictureSizeThenUpscale)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EffectComposedInTheUpscale)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
