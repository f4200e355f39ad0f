// One rendered game frame at 1280x720 (green land, sky, lakes, ~40 meshes, tracers, a HUD)
// beside a bare clear-and-swap frame on the same window, off-screen. Each frame ends with
// glFinish so the time covers the GPU (llvmpipe threads) too.
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "backends/sdl_gl/gl_renderer.hpp"
#include "backends/sdl_gl/sdl_gl_window.hpp"
#include "bench/bench_window.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/terrain_height.hpp"
#include "game/content/meshes/aircraft_layout.hpp"
#include "game/content/register_content.hpp"
#include "game/content/game_content.hpp"
#include "game/content/terrains/game_terrains.hpp"

namespace {

using namespace sky;

// The renderer is built on `*window`, so it must go first; declaring the window above it gives
// that order when the members are destroyed in reverse.
struct Gl {
  std::unique_ptr<SdlGlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
};

// Built once, on the first call, and shared by both benchmarks. If no window opens, `renderer`
// stays null, and that is what the benchmarks test before drawing.
Gl& gl() {
  static Gl g = [] {
    Gl s;
    s.window = open_bench_window();
    if (s.window) s.renderer = std::make_unique<GlRenderer>(*s.window);
    return s;
  }();
  return g;
}

// Turns the mesh about its own origin, then moves it to `p`. `yaw` is in degrees about +Y: 90
// swings local +Z onto +X.
glm::mat4 at(glm::vec3 p, float yaw) {
  return glm::rotate(glm::translate(glm::mat4(1.0f), p), glm::radians(yaw), {0, 1, 0});
}

// Builds the same scene on each call, laid out along +Z from the camera. Content is registered
// first because the environment and mesh lookups below draw on it. The benchmark function runs
// again for each repetition, so that registration has to bear repeating.
RenderList game_frame() {
  register_game_content();
  RenderList list;
  list.environment = GameContent::environments().find("green")->look;
  list.time_seconds = 3.0f;
  CameraView cam;
  // 60 units above the ground at x 0, z -300. The rotation below tips +Z ten degrees downwards,
  // towards the models.
  cam.position = {0, terrain_height(terrain(GameTerrain::Green), 0, -300) + 60.0f, -300};
  cam.rotation = glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0));
  list.camera = cam;
  for (int i = 0; i < 6; ++i) {  // helicopters, three parts each
    const AircraftLayout& l = player_aircraft_layout(i);
    const glm::mat4 body = at(cam.position + glm::vec3(-40.0f + 16.0f * i, -5.0f, 60.0f + 10.0f * i), 20.0f * i);
    list.meshes.push_back({mesh(l.body), body});
    // The pivot is in the body's space, so multiplying on the right keeps the rotor attached
    // whatever the yaw: the last helicopter is turned 100 degrees.
    list.meshes.push_back({mesh(l.main_rotor), body * glm::translate(glm::mat4(1.0f), l.main_rotor_pivot)});
    list.meshes.push_back({mesh(l.tail_rotor), body * glm::translate(glm::mat4(1.0f), l.tail_rotor_pivot)});
  }
  for (int i = 0; i < 4; ++i)
    list.meshes.push_back({i % 2 ? mesh(GameMesh::EnemyJet) : mesh(GameMesh::Player6Body), at(cam.position + glm::vec3(-60.0f + 40.0f * i, 20.0f, 200.0f), 180.0f)});
  for (int i = 0; i < 6; ++i) {
    const float x = -90.0f + 36.0f * i, z = 150.0f;
    // Height is sampled at each tank's own x and z, so all six rest on uneven land; x runs from
    // -90 to 90.
    const glm::mat4 hull = at({x, terrain_height(terrain(GameTerrain::Green), x, z), z}, 30.0f * i);
    list.meshes.push_back({mesh(GameMesh::TankHull), hull});
    list.meshes.push_back({mesh(GameMesh::TankTurret), hull * glm::translate(glm::mat4(1.0f), tank_turret_pivot())});
  }
  const MeshHandle buildings[] = {mesh(GameMesh::BuildingHangar), mesh(GameMesh::BuildingTower), mesh(GameMesh::BuildingBarracks), mesh(GameMesh::BuildingRadar)};
  for (int i = 0; i < 4; ++i) {
    const float x = -120.0f + 80.0f * i, z = 320.0f;
    list.meshes.push_back({buildings[i], at({x, terrain_height(terrain(GameTerrain::Green), x, z), z}, 0)});
  }
  for (int i = 0; i < 2; ++i) {
    const float x = 20.0f * i, z = 110.0f;
    list.meshes.push_back({mesh(GameMesh::Truck), at({x, terrain_height(terrain(GameTerrain::Green), x, z), z}, 90)});
  }
  // Dashes 4 long starting every 8, leaving gaps of 4: the first covers 10 to 14 ahead of the
  // camera, the last 162 to 166.
  for (int i = 0; i < 20; ++i)
    list.lines.push_back({cam.position + glm::vec3(2, -2, 10.0f + 8.0f * i), cam.position + glm::vec3(2, -2, 14.0f + 8.0f * i),
                          {1, 0.8f, 0.3f, 1}, 0.2f, true});
  for (int i = 0; i < 60; ++i)
    list.particles.push_back({cam.position + glm::vec3(0.3f * i, 0.2f * i, 120.0f), 4.0f, {1, 0.5f, 0.1f, 0.8f}, i % 2 == 0});
  const char* hud[] = {"SCORE 12500", "KILLS 3/10", "00:42", "MISSILES 8", "BULLETS 450", "LEVEL 5"};
  // A 210 step with 200-wide labels leaves gaps of 10, and the sixth ends at 1270, inside the 1280
  // width.
  for (int i = 0; i < 6; ++i)
    list.ui.push_back(UiDraw::label({20.0f + 210.0f * i, 10}, {200, 40}, hud[i], 28, {1, 1, 1, 1}));
  for (int i = 0; i < 6; ++i) {
    UiDraw b = UiDraw::image({1100, 200.0f + 80.0f * i}, {70, 70}, SpriteRegistry::find("circle"), {0, 0, 0, 0.4f});
    list.ui.push_back(b);
    // Inset by 15 on both axes, which centres the 40-pixel icon in its 70-pixel circle.
    list.ui.push_back(UiDraw::image({1115, 215.0f + 80.0f * i}, {40, 40}, SpriteRegistry::find("missile_icon"), {1, 1, 1, 1}, 1));
  }
  return list;
}

void BM_ClearSwap(benchmark::State& state) {
  Gl& g = gl();
  if (!g.renderer) {
    state.SkipWithError("no GL context");
    return;
  }
  for (auto _ : state) {
    // Rendering may leave another framebuffer bound, and the clear has to land on the window's
    // own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.2f, 0.3f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g.window->swap();
    glFinish();
  }
}

void BM_RenderedFrame(benchmark::State& state) {
  Gl& g = gl();
  if (!g.renderer) {
    state.SkipWithError("no GL context");
    return;
  }
  RenderList list = game_frame();
  g.renderer->render(list);  // terrain and glyphs are built on the first frame
  for (auto _ : state) {
    // Only the clock moves between frames; the list itself is built outside the timed loop.
    list.time_seconds += 1.0f / 60.0f;
    g.renderer->render(list);
    g.renderer->present();
    glFinish();
  }
  // Figures for the last frame drawn, not totals over the iterations.
  const RenderStats s = g.renderer->last_frame_stats();
  state.counters["draw_calls"] = s.draw_calls;
  state.counters["meshes"] = s.meshes;
  state.counters["triangles"] = s.triangles;
}

BENCHMARK(BM_ClearSwap)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderedFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// Written out instead of using `BENCHMARK_MAIN` so the GL objects can be released before static
// destruction, renderer ahead of the window it draws to.
int main(int argc, char** argv) {
  sky::Log::set_enabled(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gl().renderer.reset();
  gl().window.reset();
  return 0;
}
