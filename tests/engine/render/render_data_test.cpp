// The renderer's plain data: names that data files use, the camera mapping that UI markers rely
// on, the canvas scaling, and the ground each environment stands on.
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/clip_id.hpp"
#include "engine/physics/terrain_height.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/render/environment_preset.hpp"
#include "engine/render/mesh_id.hpp"
#include "engine/render/sprite_id.hpp"

namespace sky {
namespace {

template <class Id, class NameFn, class FromFn>
void expect_names_round_trip(int count, NameFn name, FromFn from) {
  std::set<std::string> seen;
  for (int i = 0; i < count; ++i) {
    const auto id = static_cast<Id>(i);
    const std::string n(name(id));
    EXPECT_TRUE(seen.insert(n).second) << "duplicate name " << n;
    ASSERT_TRUE(from(n).has_value()) << n;
    EXPECT_EQ(*from(n), id) << n;
  }
  EXPECT_FALSE(from("no such thing").has_value());
  EXPECT_EQ(std::string(name(static_cast<Id>(count + 5))), "none");
}

TEST(RenderNames, MeshSpriteAndClipNamesAreUniqueAndReadBack) {
  expect_names_round_trip<MeshId>(kMeshCount, mesh_name, mesh_from_name);
  expect_names_round_trip<SpriteId>(kSpriteCount, sprite_name, sprite_from_name);
  expect_names_round_trip<ClipId>(kClipCount, clip_name, clip_from_name);
  EXPECT_EQ(mesh_from_name("player6_body"), MeshId::Player6Body);
  EXPECT_EQ(clip_from_name("music_loop"), ClipId::MusicLoop);
}

TEST(AircraftLayouts, HangarIndicesMapToTheirMeshesAndBadIndicesFallBackToTheFirst) {
  for (int i = 0; i < kPlayerAircraftCount; ++i) {
    const AircraftLayout& l = player_aircraft_layout(i);
    EXPECT_EQ(mesh_name(l.body), "player" + std::to_string(i) + "_body");
    EXPECT_EQ(l.helicopter, i < kPlayerHelicopterCount);
    EXPECT_NE(l.missile_pylons[0].x, l.missile_pylons[1].x);
    EXPECT_LT(l.missile_pylons[0].x, 0.0f) << "left pylon first";
  }
  EXPECT_EQ(player_aircraft_layout(-1).body, MeshId::Player0Body);
  EXPECT_EQ(player_aircraft_layout(8).body, MeshId::Player0Body);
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
