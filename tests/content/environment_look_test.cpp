// An environment's look as data: absent fields keep the defaults, the sun is made a unit vector,
// and a field of the wrong shape or out of range is refused with its name.
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "game/content/environment_look_reader.hpp"

namespace sky {
namespace {

// Both looks start default-constructed, so a field missing from the JSON, such as water_deep, must
// still equal its twin in defaults after the read.
TEST(EnvironmentLookReader, ReadsWhatIsGivenKeepsTheRestAndNormalisesTheSun) {
  EnvironmentLook look;
  const EnvironmentLook defaults;
  std::string error;
  const auto j = nlohmann::json::parse(R"({"fog_density": 0.002, "sun_direction": [0, -2, 0], "sky_zenith": [0.1, 0.2, 0.3]})");
  ASSERT_TRUE(read_environment_look(j, "env", look, error)) << error;
  EXPECT_FLOAT_EQ(look.fog_density, 0.002f);
  // The given vector has length 2, so normalising halves it to exactly (0, -1, 0) and no tolerance
  // is needed.
  EXPECT_EQ(look.sun_direction, glm::vec3(0, -1, 0));
  EXPECT_EQ(look.sky_zenith, glm::vec3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(look.water_deep, defaults.water_deep);
  EXPECT_EQ(look.ambient, defaults.ambient);
}

TEST(EnvironmentLookReader, BadFieldsAreNamedAndLeaveTheLookAlone) {
  struct Case {
    const char* json;
    const char* field;
  };
  // Each row breaks one rule: wrong type, above the range, two components for three, a negative
  // colour component, a zero vector that has no direction to normalise, and a root that is not an
  // object.
  for (const Case c : {Case{R"({"fog_density": "thick"})", "look.fog_density"},
                       Case{R"({"cloud_cover": 1.5})", "look.cloud_cover"},
                       Case{R"({"sky_horizon": [1, 1]})", "look.sky_horizon"},
                       Case{R"({"water_deep": [0.1, -0.2, 0.3]})", "look.water_deep"},
                       Case{R"({"sun_direction": [0, 0, 0]})", "look.sun_direction"},
                       Case{R"([1, 2, 3])", "look"}}) {
    SCOPED_TRACE(c.json);
    EnvironmentLook look;
    std::string error;
    const auto j = nlohmann::json::parse(c.json);
    EXPECT_FALSE(read_environment_look(j, "environments.json: environment \"sea\"", look, error));
    // The quotes are part of the search, so the last row's "look" cannot be satisfied by a message
    // naming "look.fog_density" or another field.
    EXPECT_NE(error.find(std::string("\"") + c.field + "\""), std::string::npos) << error;
    EXPECT_NE(error.find("environment \"sea\""), std::string::npos) << error;
    EXPECT_EQ(look.fog_density, EnvironmentLook{}.fog_density);
  }
}

}  // namespace
}  // namespace sky
