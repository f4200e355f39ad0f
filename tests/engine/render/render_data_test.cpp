// The renderer's plain data: content registries that data files name things through, the camera
// mapping that UI markers rely on, the canvas scaling, and questions about a ground.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/clip_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/terrain_height.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/render/mesh_registry.hpp"
#include "engine/render/sprite_registry.hpp"

namespace sky {
namespace {

// The registries are reached through static calls, so what is added here stays for the rest of the
// process. Each of the three is asked the same things: a name finds its handle again, and an
// unknown name finds none.
TEST(ContentRegistries, NamesReadBackAndUnknownNamesAndHandlesAreNone) {
  const MeshHandle a = MeshRegistry::add("test_reg_a", {{0, 1, 0}, {2, 1, 3}}, [] {
    MeshData m;
    m.vertices.resize(3);
    return m;
  });
  // Empty bounds and no builder still register: the handle is valid, and building it gives an
  // empty mesh.
  const MeshHandle b = MeshRegistry::add("test_reg_b", {}, {});
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(MeshRegistry::find("test_reg_a"), a);
  EXPECT_EQ(MeshRegistry::name(b), "test_reg_b");
  EXPECT_EQ(MeshRegistry::build(a).vertices.size(), 3u);
  EXPECT_TRUE(MeshRegistry::build(b).vertices.empty()) << "no builder: no triangles";
  // A second mesh under a taken name is refused: the first one stays.
  EXPECT_EQ(MeshRegistry::add("test_reg_a", {{9, 9, 9}, {1, 1, 1}}, {}), a);
  EXPECT_EQ(MeshRegistry::bounds(a).half_extents, glm::vec3(2, 1, 3));

  const MeshHandle never{static_cast<std::uint16_t>(MeshRegistry::count() + 7)};
  EXPECT_FALSE(MeshRegistry::find("no such mesh"));
  EXPECT_EQ(MeshRegistry::name(never), "none");
  EXPECT_EQ(MeshRegistry::bounds(never).half_extents, glm::vec3(0.5f));
  EXPECT_TRUE(MeshRegistry::build(MeshHandle{}).vertices.empty());

  EXPECT_FALSE(SpriteRegistry::find(""));
  // This painter returns 5 bytes whatever size it is asked for, while 8 x 8 pixels of 4 bytes need
  // 256. The answer must still have 256 bytes, and the first pixel's alpha, px[3], must be 0.
  const SpriteHandle odd = SpriteRegistry::add("test_reg_wrong_size", [](int) { return std::vector<std::uint8_t>(5, 255); });
  const std::vector<std::uint8_t> px = SpriteRegistry::paint(odd, 8);
  ASSERT_EQ(px.size(), 8u * 8u * 4u) << "a painter that miscounts is drawn empty, at the size asked";
  EXPECT_EQ(px[3], 0);

  ClipDesc tick;
  tick.seconds = 0.5f;
  tick.loops = true;
  // Half of the rate is half a second of samples, in step with seconds above: 8000 / 2 = 4000
  // samples at rate 8000.
  tick.synthesize = [](int rate) { return std::vector<float>(static_cast<std::size_t>(rate / 2), 0.25f); };
  const ClipHandle c = ClipRegistry::add("test_reg_tick", tick);
  EXPECT_EQ(ClipRegistry::find("test_reg_tick"), c);
  EXPECT_TRUE(ClipRegistry::loops(c));
  EXPECT_FLOAT_EQ(ClipRegistry::duration_seconds(c), 0.5f);
  EXPECT_EQ(ClipRegistry::synthesize(c, 8000).size(), 4000u);
  EXPECT_FALSE(ClipRegistry::find("no such sound"));
  EXPECT_EQ(ClipRegistry::duration_seconds(ClipHandle{}), 0.0f);
  EXPECT_TRUE(ClipRegistry::synthesize(ClipHandle{}, 8000).empty());
}

TEST(CameraMath, WorldPointsLandOnTheCanvasWithRightOnTheRightAndUpAtTheTop) {
  CameraView cam;
  cam.position = {10, 5, 0};
  // A quarter turn about +Y carries +Z to +X, so an unrotated camera looks along +Z.
  cam.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // looking along +X
  const glm::vec2 canvas{1280, 720};
  const auto ahead = world_to_canvas(cam, canvas, {110, 5, 0});
  ASSERT_TRUE(ahead.has_value());
  // The point lies 100 units straight ahead at the camera's own height, so it lands on the middle
  // of the canvas: 1280 / 2 and 720 / 2.
  EXPECT_NEAR(ahead->x, 640.0f, 0.01f);
  EXPECT_NEAR(ahead->y, 360.0f, 0.01f);
  // Facing +X the right-hand side is -Z.
  const auto right = world_to_canvas(cam, canvas, {110, 5, -20});
  const auto above = world_to_canvas(cam, canvas, {110, 25, 0});
  ASSERT_TRUE(right && above);
  EXPECT_GT(right->x, 640.0f);
  // Canvas y grows downwards, so a point higher in the world has the smaller y.
  EXPECT_LT(above->y, 360.0f);
  EXPECT_FALSE(world_to_canvas(cam, canvas, {-50, 5, 0}).has_value()) << "behind the camera";
}

TEST(CanvasScaling, TheCanvasKeepsTheWindowShapeAndMatchesWidthAndHeightHalfway) {
  struct Case {
    int w, h;
  };
  // The reference shape, twice its size, a wider window and a narrower one. The canvas takes the
  // window's shape but keeps the reference area: 1920x800 has the ratio 2.4, which gives about
  // 1487 x 620, wider and lower than 1280 x 720.
  for (const Case c : {Case{1280, 720}, Case{2560, 1440}, Case{1920, 800}, Case{1024, 768}}) {
    const glm::vec2 s = canvas_size_for_screen(c.w, c.h);
    EXPECT_NEAR(s.x / s.y, static_cast<float>(c.w) / static_cast<float>(c.h), 1e-4f);
    EXPECT_NEAR(std::sqrt(s.x * s.y), std::sqrt(1280.0f * 720.0f), 0.5f) << c.w << "x" << c.h;
  }
  // A window without size has no ratio to keep, so the reference canvas itself comes back.
  EXPECT_EQ(canvas_size_for_screen(0, 0), kCanvasReference);
}

TEST(TerrainHeight, NoGroundIsFarBelowAndWaterLiesOnlyOnGroundsThatHaveIt) {
  // A tilted plane, so the drawn facets and the function agree exactly: h = 0.1 x - 5.
  const auto slope = [](float x, float) { return 0.1f * x - 5.0f; };
  // Both grounds share the heights and differ only in their water kind. At x = 0 the height is -5,
  // at x = 100 it is +5, so the checks below vary one condition at a time.
  const TerrainHandle dry = TerrainRegistry::add("test_dry_slope", {slope, {}, WaterKind::None});
  const TerrainHandle wet = TerrainRegistry::add("test_wet_slope", {slope, {}, WaterKind::Lakes});
  EXPECT_EQ(terrain_height(TerrainHandle{}, 0, 0), kNoGround);
  EXPECT_EQ(terrain_surface_height(TerrainHandle{}, 0, 0), kNoGround);
  EXPECT_FALSE(terrain_is_water(TerrainHandle{}, 0, 0));
  EXPECT_FALSE(terrain_is_water(dry, 0, 0)) << "below sea level, but a ground without water";
  EXPECT_TRUE(terrain_is_water(wet, 0, 0));
  EXPECT_FALSE(terrain_is_water(wet, 100, 0)) << "above sea level";
  for (float x : {-2999.0f, -17.3f, 0.0f, 451.9f, 3500.0f})
    EXPECT_NEAR(terrain_surface_height(dry, x, 123.4f), slope(x, 0), 1e-3f) << x;
  // The plane rises by 0.1 per unit of x, so its normal is (-0.1, 1, 0) brought to length 1, with
  // x near -0.1.
  const glm::vec3 n = terrain_normal(dry, 10, 10);
  EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
  EXPECT_LT(n.x, 0.0f) << "leans away from the rise";
}

TEST(TerrainHeight, ANonFinitePositionReadsTheGroundAtTheMapsEdgeOrMiddleAndSaysSoOnce) {
  // Like the game's grounds, this one turns non-finite input into NaN by itself.
  const auto waves = [](float x, float z) { return 20.0f * std::sin(x * 0.01f) + 0.05f * z - 3.0f; };
  const TerrainHandle g = TerrainRegistry::add("test_waves", {waves, {}, WaterKind::Lakes});
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const float edge = kTerrainGrid.half_extent;
  struct Case {
    float x, z, stand_in_x, stand_in_z;
  };
  // Each axis is replaced by itself: NaN becomes 0, an infinity becomes the edge on its own side,
  // and a finite coordinate stays as it is.
  const Case cases[] = {{nan, 70, 0, 70},     {70, nan, 70, 0},      {nan, nan, 0, 0},
                        {inf, 70, edge, 70},  {-inf, -inf, -edge, -edge}, {70, inf, 70, edge}};
  std::vector<std::string> lines;
  // A report made earlier in this process would otherwise have used up its one time, and no line
  // would arrive here.
  Log::reset_once_keys();
  Log::set_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
  for (int frame = 0; frame < 3; ++frame)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
      // NaN equals nothing, itself included, so this comparison also fails if NaN gets through to
      // the result.
      EXPECT_EQ(terrain_height(g, c.x, c.z), waves(c.stand_in_x, c.stand_in_z));
      EXPECT_EQ(terrain_surface_height(g, c.x, c.z), terrain_surface_height(g, c.stand_in_x, c.stand_in_z));
      EXPECT_EQ(terrain_normal(g, c.x, c.z), terrain_normal(g, c.stand_in_x, c.stand_in_z));
      EXPECT_EQ(terrain_is_water(g, c.x, c.z), terrain_is_water(g, c.stand_in_x, c.stand_in_z));
    }
  // The sink refers to the local lines, so it has to be taken out before the test returns.
  Log::set_sink({});
  // Three rounds of six positions with four questions each ask 72 times about a non-finite
  // position, yet one line is logged.
  EXPECT_EQ(lines.size(), 1u) << "asked every frame, said once";
}

}  // namespace
}  // namespace sky
