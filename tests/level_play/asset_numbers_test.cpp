// Numbers a hand-edited data file can hold that no double or float can: each is refused with the
// file and the field named, never thrown out of the loader.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/text_file.hpp"
#include "game/aircraft/aircraft_roster.hpp"
#include "game/content/environment_catalog.hpp"
#include "game/content/game_content.hpp"
#include "game/content/level_catalog.hpp"

namespace sky {
namespace {

using nlohmann::json;
using Loader = std::function<bool(const std::string& text, std::string& error)>;

// One number planted in one shipped file. The file name also picks the parser in load() and is the
// text the error must begin with.
struct BadNumber {
  const char* name;
  const char* file;
  const char* pointer;  // where in the shipped file the number goes
  const char* number;   // written as raw text: 1e400 has no JSON value to build it from
  const char* field;    // what the message must name
};

// Test names and failures show the case by its name.
void PrintTo(const BadNumber& c, std::ostream* os) { *os << c.name; }

// Brings the three parsers to one signature. A name other than the first two goes to the
// environment catalog, so a new kind of file needs its own line here.
bool load(const std::string& file, const std::string& text, std::string& error) {
  if (file == "aircraft.json") return AircraftRoster::parse(text, file, error).has_value();
  if (file == "levels.json") return LevelCatalog::parse(text, file, error).has_value();
  return EnvironmentCatalog::parse(text, file, error).has_value();
}

class BadNumberInAssets : public ::testing::TestWithParam<BadNumber> {};

TEST_P(BadNumberInAssets, IsRefusedWithTheFileAndTheFieldNamed) {
  const BadNumber& c = GetParam();
  auto shipped = read_text_file(GameContent::default_asset_dir() / c.file);
  ASSERT_TRUE(shipped);
  json doc = json::parse(*shipped);
  // A marker string holds the place until the document is text again. The path must match the
  // shipped file's layout: this operator adds a missing member instead of reporting it.
  doc[json::json_pointer(c.pointer)] = "@NUMBER@";
  std::string text = doc.dump(1);
  // Ten characters are the eight of the marker and its two quotes, so "price": "@NUMBER@" becomes
  // "price": 1e400, a bare number.
  text.replace(text.find("\"@NUMBER@\""), 10, c.number);

  std::string error;
  bool loaded = true;
  ASSERT_NO_THROW(loaded = load(c.file, text, error));
  EXPECT_FALSE(loaded);
  // rfind from position 0 can only match at the very start, so this asks whether the message
  // begins with the file name.
  EXPECT_EQ(error.rfind(c.file, 0), 0u) << error;
  EXPECT_NE(error.find(c.field), std::string::npos) << error;
}

// The numbers fail at different limits. 1e400 is beyond a double (about 1.8e308); 1e300 fits a
// double but not a float (about 3.4e38); 18446744073709551615 is 2^64 - 1, too big for a signed
// 64-bit integer. 3e9 and -4e12 fit a float and are refused for their size as positions.
INSTANTIATE_TEST_SUITE_P(
    Files, BadNumberInAssets,
    ::testing::Values(
        BadNumber{"RosterPriceBeyondDouble", "aircraft.json", "/player/2/price", "1e400", "player[2].price"},
        BadNumber{"RosterSpeedBeyondDouble", "aircraft.json", "/enemy_jet/flight/roll_speed", "-1e400",
                  "enemy_jet.flight.roll_speed"},
        BadNumber{"LevelQuotaBeyondDouble", "levels.json", "/levels/2/quota", "1e400", "levels[2].quota"},
        BadNumber{"LevelNumberBeyondLong", "levels.json", "/levels/0/number", "18446744073709551615",
                  "expected 1 to 24, found 18446744073709551615"},
        BadNumber{"SpawnHeadingBeyondFloat", "levels.json", "/levels/4/spawn/heading", "1e300", "spawn.heading"},
        BadNumber{"EnemyHeightBeyondFloat", "levels.json", "/levels/1/enemies/0/position/1", "1e300",
                  "enemies[0].position"},
        BadNumber{"WaypointFarAway", "levels.json", "/levels/0/waypoint/0", "3e9", "waypoint"},
        BadNumber{"LandmarkBeyondDouble", "environments.json", "/green/landmarks/0/position/0", "1e400",
                  "green.landmarks[0].position[0]"},
        BadNumber{"LandmarkFarAway", "environments.json", "/desert/landmarks/1/position/1", "-4e12",
                  "landmarks[1].position"},
        BadNumber{"LandmarkScaleBeyondFloat", "environments.json", "/sea/landmarks/0/scale", "1e300",
                  "landmarks[0].scale"},
        BadNumber{"LandmarkHeadingBeyondFloat", "environments.json", "/sea/landmarks/0/heading", "1e300",
                  "landmarks[0].heading"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BadNumberInAssets, ASyntaxErrorNamesTheLineAndColumn) {
  std::string error;
  // The third line is four spaces, a brace and a comma. After the brace only a key or a closing
  // brace may follow, so the error falls on the comma, in column 6.
  EXPECT_FALSE(LevelCatalog::parse("{\n  \"levels\": [\n    {,\n", "levels.json", error));
  EXPECT_EQ(error.rfind("levels.json: not valid JSON", 0), 0u) << error;
  EXPECT_NE(error.find("line 3, column 6"), std::string::npos) << error;
}

}  // namespace
}  // namespace sky
