// The renderer's plain data: content registries that data files name things through, the camera
// mapping that UI markers rely on, the canvas scaling, and the ground each environment stands on.
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/clip_registry.hpp"
#include "engine/physics/terrain_height.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/render/environment_preset.hpp"
#include "engine/render/mesh_registry.hpp"
#include "engine/render/sprite_registry.hpp"

namespace sky {
namespace {

TEST(ContentRegistries, NamesReadBackAndUnknownNamesAndHandlesAreNone) {
  const MeshHandle a = MeshRegistry::add("test_reg_a", {{0, 1, 0}, {2, 1, 3}}, [] {
    MeshData m;
    m.vertices.resize(3);
    return m;
  });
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
  const SpriteHandle odd = SpriteRegistry::add("test_reg_wrong_size", [](int) { return std::vector<std::uint8_t>(5, 255); });
  const std::vector<std::uint8_t> px = SpriteRegistry::paint(odd, 8);
  ASSERT_EQ(px.size(), 8u * 8u * 4u) << "a painter that miscounts is drawn empty, at the size asked";
  EXPECT_EQ(px[3], 0);

  ClipDesc tick;
  tick.seconds = 0.5f;
  tick.loops = true;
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
  cam.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // looking along +X
  const glm::vec2 canvas{1280, 720};
  const auto ahead = world_to_canvas(cam, canvas, {110, 5, 0});
  ASSERT_TRUE(ahead.has_value());
  EXPECT_NEAR(ahead->x, 640.0f, 0.01f);
  EXPECT_NEAR(ahead->y, 360.0f, 0.01f);
  // Facing +X the right-hand side is -Z.
  const auto right = world_to_canvas(cam, canvas, {110, 5, -20});
  const auto above = world_to_canvas(cam, canvas, {110, 25, 0});
  ASSERT_TRUE(right && above);
  EXPECT_GT(right->x, 640.0f);
  EXPECT_LT(above->y, 360.0f);
  EXPECT_FALSE(world_to_canvas(cam, canvas, {-50, 5, 0}).has_value()) << "behind the camera";
}

TEST(CanvasScaling, TheCanvasKeepsTheWindowShapeAndMatchesWidthAndHeightHalfway) {
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{1280, 720}, Case{2560, 1440}, Case{1920, 800}, Case{1024, 768}}) {
    const glm::vec2 s = canvas_size_for_screen(c.w, c.h);
    EXPECT_NEAR(s.x / s.y, static_cast<float>(c.w) / static_cast<float>(c.h), 1e-4f);
    EXPECT_NEAR(std::sqrt(s.x * s.y), std::sqrt(1280.0f * 720.0f), 0.5f) << c.w << "x" << c.h;
  }
  EXPECT_EQ(canvas_size_for_screen(0, 0), kCanvasReference);
}

TEST(TerrainHeight, EachEnvironmentHasTheGroundItsScenesNeed) {
  // Same answer every time: colliders and meshes are built from separate calls.
  EXPECT_EQ(terrain_height(EnvironmentKind::Green, 123.5f, -77.25f), terrain_height(EnvironmentKind::Green, 123.5f, -77.25f));
  EXPECT_EQ(terrain_height(EnvironmentKind::None, 0, 0), kNoGround);
  EXPECT_FALSE(terrain_is_water(EnvironmentKind::None, 0, 0));

  int sea_water = 0, desert_water = 0, green_water = 0, samples = 0;
  float green_max_mid = -1e9f;
  for (float x = -1400; x <= 1400; x += 100)
    for (float z = -1400; z <= 1400; z += 100) {
      ++samples;
      sea_water += terrain_is_water(EnvironmentKind::Sea, x, z);
      desert_water += terrain_is_water(EnvironmentKind::Desert, x, z);
      green_water += terrain_is_water(EnvironmentKind::Green, x, z);
      green_max_mid = std::max(green_max_mid, terrain_height(EnvironmentKind::Green, x, z));
    }
  EXPECT_GT(sea_water, samples * 8 / 10) << "the sea is mostly water";
  EXPECT_LT(sea_water, samples) << "with islands";
  EXPECT_EQ(desert_water, 0);
  EXPECT_LT(green_water, samples / 4) << "a few lakes at most";
  EXPECT_LT(green_max_mid, 200.0f) << "the middle of the green land is low enough to fly over";
  // Mountains frame the edge of the land.
  EXPECT_GT(terrain_height(EnvironmentKind::Green, 2800, 0), 100.0f);
  const glm::vec3 n = terrain_normal(EnvironmentKind::Desert, 40, 40);
  EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
  EXPECT_GT(n.y, 0.0f);
}

TEST(EnvironmentPreset, EachKindNamesItselfAndFogMatchesTheHorizon) {
  for (EnvironmentKind k : {EnvironmentKind::Sea, EnvironmentKind::Green, EnvironmentKind::Desert}) {
    const EnvironmentLook e = environment_preset(k);
    EXPECT_EQ(e.kind, k);
    EXPECT_GT(e.fog_density, 0.0f);
    // Distant ground fades into the sky instead of ending at a line.
    EXPECT_LT(glm::length(e.fog_colour - e.sky_horizon), 0.1f);
    EXPECT_NEAR(glm::length(e.sun_direction), 1.0f, 1e-4f);
    EXPECT_LT(e.sun_direction.y, 0.0f) << "the sun shines down";
  }
}

}  // namespace
}  // namespace sky
