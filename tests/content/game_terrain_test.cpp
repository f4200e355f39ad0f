// The grounds of the three environments, and the looks their data give them.
#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/physics/terrain_height.hpp"
#include "engine/render/environment_looks.hpp"
#include "game/content/game_content.hpp"
#include "game/content/terrains/game_terrains.hpp"

namespace sky {
namespace {

TEST(GameTerrains, EachEnvironmentHasTheGroundItsScenesNeed) {
  // Same answer every time: colliders and meshes are built from separate calls.
  EXPECT_EQ(terrain_height(terrain(GameTerrain::Green), 123.5f, -77.25f), terrain_height(terrain(GameTerrain::Green), 123.5f, -77.25f));
  // An empty handle is a valid question: it answers with exactly kNoGround and no water.
  EXPECT_EQ(terrain_height(TerrainHandle{}, 0, 0), kNoGround);
  EXPECT_FALSE(terrain_is_water(TerrainHandle{}, 0, 0));

  // The grid has 29 x 29 = 841 points, -1400 to 1400 in steps of 100. In integer arithmetic the
  // bounds below ask for more than 672 wet points in the sea and fewer than 210 in the green land.
  int sea_water = 0, desert_water = 0, green_water = 0, samples = 0;
  float green_max_mid = -1e9f;
  for (float x = -1400; x <= 1400; x += 100)
    for (float z = -1400; z <= 1400; z += 100) {
      ++samples;
      sea_water += terrain_is_water(terrain(GameTerrain::Sea), x, z);
      desert_water += terrain_is_water(terrain(GameTerrain::Desert), x, z);
      green_water += terrain_is_water(terrain(GameTerrain::Green), x, z);
      green_max_mid = std::max(green_max_mid, terrain_height(terrain(GameTerrain::Green), x, z));
    }
  EXPECT_GT(sea_water, samples * 8 / 10) << "the sea is mostly water";
  // One dry grid point is enough to pass, but an island that falls between the points, 100 apart,
  // is not seen.
  EXPECT_LT(sea_water, samples) << "with islands";
  EXPECT_EQ(desert_water, 0);
  EXPECT_LT(green_water, samples / 4) << "a few lakes at most";
  EXPECT_LT(green_max_mid, 200.0f) << "the middle of the green land is low enough to fly over";
  // Mountains frame the edge of the land.
  EXPECT_GT(terrain_height(terrain(GameTerrain::Green), 2800, 0), 100.0f);
  // Length and direction are checked apart, since a normal pointing into the ground would still
  // have length 1.
  const glm::vec3 n = terrain_normal(terrain(GameTerrain::Desert), 40, 40);
  EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
  EXPECT_GT(n.y, 0.0f);
}

TEST(GameTerrains, FarBeyondTheMapOrAtNoPlaceAtAllTheGroundIsStillANumber) {
  // 1e12, -3e9 and -2.2e9 lie outside the range of a 32-bit int, and 3e38 is close to the largest
  // float, so a little more arithmetic can reach infinity.
  const float far[] = {1e12f, -3e9f, 3e38f, -2.2e9f, std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  for (GameTerrain t : {GameTerrain::Sea, GameTerrain::Green, GameTerrain::Desert})
    for (float x : far) {
      // The asan preset turns an overflowing cast here into a failure of its own.
      EXPECT_TRUE(std::isfinite(terrain_height(terrain(t), x, 10.0f))) << x;
      // The same value goes through the other axis, as x and z may be handled by separate code.
      EXPECT_TRUE(std::isfinite(terrain_height(terrain(t), 10.0f, x))) << x;
    }
}

TEST(EnvironmentLooks, EachEnvironmentsLookIsRegisteredUnderItsSkyAndFogMatchesTheHorizon) {
  const EnvironmentCatalog& envs = GameContent::environments();
  ASSERT_EQ(envs.environments().size(), 3u);
  for (const EnvironmentRecord& rec : envs.environments()) {
    SCOPED_TRACE(rec.scene);
    EXPECT_EQ(TerrainRegistry::name(rec.terrain), rec.scene) << "each environment stands on its own ground";
    const EnvironmentLook* e = EnvironmentLooks::find(rec.sky);
    ASSERT_NE(e, nullptr);
    // The colour check below needs fog to be present to mean anything. Its limit is a length: 0.05
    // off in each channel gives 0.087 and passes, 0.06 gives 0.104 and fails.
    EXPECT_GT(e->fog_density, 0.0f);
    // Distant ground fades into the sky instead of ending at a line.
    EXPECT_LT(glm::length(e->fog_colour - e->sky_horizon), 0.1f);
    EXPECT_NEAR(glm::length(e->sun_direction), 1.0f, 1e-4f);
    EXPECT_LT(e->sun_direction.y, 0.0f) << "the sun shines down";
  }
  // Addresses are compared, so an equal copy of the look would fail.
  EXPECT_EQ(&EnvironmentLooks::default_look(), EnvironmentLooks::find(envs.find("green")->sky))
      << "scenes that name no sky get the green land's";
}

}  // namespace
}  // namespace sky
