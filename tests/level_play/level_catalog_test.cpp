// The campaign data: the shipped files load and make a fair campaign; a broken file is refused
// with the file, the level and the field named.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/content/environment_catalog.hpp"
#include "game/content/game_content.hpp"
#include "game/content/level_catalog.hpp"

namespace sky {
namespace {

// Gives the file's whole text. A file that cannot be opened yields an empty string, which the JSON
// parser then rejects by throwing, so the calling test fails there instead of running on no data.
std::string read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Built during static initialisation, before any test runs; every case below starts from this one
// shipped file, so the tests need the real assets in place.
const std::filesystem::path kLevels = GameContent::default_asset_dir() / LevelCatalog::kFileName;

TEST(Campaign, TheShippedFilesLoad) {
  std::string error;
  auto levels = LevelCatalog::load_file(kLevels, error);
  // The assertion ends the test here, because the next line dereferences the result; the loader's
  // own message says what was wrong.
  ASSERT_TRUE(levels) << error;
  EXPECT_EQ(levels->levels().size(), 24u);
  auto envs = EnvironmentCatalog::load_file(GameContent::default_asset_dir() / EnvironmentCatalog::kFileName, error);
  ASSERT_TRUE(envs) << error;
  for (const char* scene : {"sea", "green", "desert"}) {
    ASSERT_NE(envs->find(scene), nullptr) << scene;
    EXPECT_FALSE(envs->find(scene)->landmarks.empty()) << scene;
  }
}

// Difficulty is measured by the kill quota alone, and only a mode's first and last levels are
// compared, so a quota may dip in between.
TEST(Campaign, EveryModeUsesAllThreeEnvironmentsAndGetsHarderAsItGoes) {
  std::string error;
  auto cat = LevelCatalog::load_file(kLevels, error);
  ASSERT_TRUE(cat) << error;
  for (int mode = 0; mode < 3; ++mode) {
    // A set drops repeats: eight levels flown over 1, 1, 2, 3 and so on still count as three
    // environments.
    std::set<int> envs;
    int first_quota = 0, last_quota = 0;
    for (int i = 0; i < 8; ++i) {
      // Records lie in one flat list, eight to a mode: mode 1 starts at index 8 (level 9) and mode
      // 2 ends at index 23 (level 24). A change to the mode sizes has to be followed here.
      const LevelRecord& l = cat->levels()[static_cast<size_t>(mode * 8 + i)];
      envs.insert(l.envNum);
      // A quota above the number that can be killed would make the level impossible to win.
      EXPECT_LE(l.quota, l.killable()) << l.name;
      EXPECT_GT(l.quota, 0) << l.name;
      if (i == 0) first_quota = l.quota;
      if (i == 7) last_quota = l.quota;
    }
    EXPECT_EQ(envs.size(), 3u) << "mode " << mode;
    EXPECT_GT(last_quota, first_quota) << "mode " << mode;
  }
  // Strictly more than four times: a first quota of 5 needs a last one of at least 21.
  EXPECT_GT(cat->levels()[23].quota, cat->levels()[0].quota * 4);
}

// Each case breaks one field of level 3 of the shipped file.
struct Broken {
  // Used as the suffix of the test's name, so it must be unique in the suite and valid in a gtest
  // name.
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*edit)(nlohmann::json& level);
  // The full path as the message prints it, list indexes included, since the check matches it
  // together with both quotation marks.
  const char* field;
};

class BrokenLevel : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenLevel, IsRefusedWithTheFileTheLevelAndTheFieldNamed) {
  auto root = nlohmann::json::parse(read(kLevels));
  // Index 2 is level 3. The cases reach into its second enemy, first target and second wave, so
  // reworking that level in the shipped file can change what they test.
  GetParam().edit(root["levels"][2]);
  std::string error;
  // The name is only a label for the message here; the edited text comes from memory.
  auto cat = LevelCatalog::parse(root.dump(), "levels.json", error);
  EXPECT_FALSE(cat);
  // The level is named by its place in the list: the OutOfOrder case sets its number to 4 and the
  // message must still say level 3.
  EXPECT_NE(error.find("levels.json: level 3"), std::string::npos) << error;
  EXPECT_NE(error.find(std::string("field \"") + GetParam().field + "\""), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenLevel,
    ::testing::Values(
        Broken{"QuotaMissing", [](nlohmann::json& l) { l.erase("quota"); }, "quota"},
        Broken{"QuotaAsText", [](nlohmann::json& l) { l["quota"] = "five"; }, "quota"},
        Broken{"QuotaBeyondTheEnemies", [](nlohmann::json& l) { l["quota"] = 99; }, "quota"},
        Broken{"UnknownEnvironment", [](nlohmann::json& l) { l["envNum"] = 7; }, "envNum"},
        Broken{"UnknownEnemyKind", [](nlohmann::json& l) { l["enemies"][1]["kind"] = "zeppelin"; }, "enemies[1].kind"},
        Broken{"EnemyInsideAHill", [](nlohmann::json& l) { l["enemies"][0]["position"][1] = -20; }, "enemies[0].position"},
        Broken{"PositionWithTwoNumbers", [](nlohmann::json& l) { l["spawn"]["position"] = {1, 2}; }, "spawn.position"},
        Broken{"ShipOnLand", [](nlohmann::json& l) { l["targets"][0]["kind"] = "warship"; }, "targets[0].position"},
        Broken{"UnknownTrigger", [](nlohmann::json& l) { l["secondWave"]["trigger"]["kind"] = "moon"; },
               "secondWave.trigger.kind"},
        Broken{"UnknownPicture", [](nlohmann::json& l) { l["instructionSprite"] = "no_such_picture"; },
               "instructionSprite"},
        Broken{"OutOfOrder", [](nlohmann::json& l) { l["number"] = 4; }, "number"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each case breaks the shipped mode table in one place.
struct BrokenModes {
  const char* name;
  void (*edit)(nlohmann::json& modes);
  // The field that gets the blame, which need not be the one edited: raising the last mode's
  // levelCount to 9 makes 8 + 8 + 9 = 25 levels, and the complaint falls on "levels".
  const char* field;
  // Tells apart faults that are reported on the same kind of field, such as a rule naming an
  // unknown mode and one asking for a level past that mode's eight.
  const char* reason;
};

class BrokenModeTable : public ::testing::TestWithParam<BrokenModes> {};

TEST_P(BrokenModeTable, IsRefusedWithTheModeAndTheFieldNamed) {
  auto root = nlohmann::json::parse(read(kLevels));
  GetParam().edit(root["modes"]);
  std::string error;
  EXPECT_FALSE(LevelCatalog::parse(root.dump(), "levels.json", error));
  // Mode faults belong to no single level, so the field follows the file name directly.
  EXPECT_NE(error.find(std::string("levels.json: field \"") + GetParam().field + "\""), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenModeTable,
    ::testing::Values(
        BrokenModes{"Empty", [](nlohmann::json& m) { m = nlohmann::json::array(); }, "modes", "expected a list"},
        BrokenModes{"GapBetweenModes", [](nlohmann::json& m) { m[1]["firstLevel"] = 10; }, "modes[1].firstLevel",
                    "expected 9"},
        BrokenModes{"LevelsBeyondTheRecords", [](nlohmann::json& m) { m[2]["levelCount"] = 9; }, "levels",
                    "expected 25 level records"},
        BrokenModes{"RuleNamesNoMode", [](nlohmann::json& m) { m[1]["openedByWin"]["mode"] = "moon_war"; },
                    "modes[1].openedByWin.mode", "no mode has the id \"moon_war\""},
        BrokenModes{"RuleBeyondTheModesLevels", [](nlohmann::json& m) { m[2]["openedByWin"]["level"] = 9; },
                    "modes[2].openedByWin.mode", "has only 8 levels"},
        BrokenModes{"FirstModeWaitsForARule", [](nlohmann::json& m) { m[0]["openedByWin"] = m[1]["openedByWin"]; },
                    "modes[0].openedByWin.mode", "open from the start"},
        BrokenModes{"KeySharedByTwoModes", [](nlohmann::json& m) { m[2]["unlockKey"] = "mode1"; }, "modes[2].unlockKey",
                    "used by another"},
        BrokenModes{"SameIdTwice", [](nlohmann::json& m) { m[2]["id"] = "air_combat"; }, "modes[2].id", "names two modes"},
        BrokenModes{"TitleMissing", [](nlohmann::json& m) { m[0].erase("title"); }, "modes[0].title", "missing"},
        BrokenModes{"UnknownPicture", [](nlohmann::json& m) { m[1]["picture"] = "no_such_picture"; }, "modes[1].picture",
                    "unknown picture"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Campaign, AFileThatIsNotJsonOrLacksLevelsIsRefused) {
  std::string error;
  EXPECT_FALSE(LevelCatalog::parse("{ levels: [", "levels.json", error));
  EXPECT_NE(error.find("levels.json: not valid JSON"), std::string::npos) << error;
  // Both the mode table and the level records are wanting, and the message must name the table,
  // which sets how many records to expect.
  EXPECT_FALSE(LevelCatalog::parse(R"({"levels": []})", "levels.json", error));
  EXPECT_NE(error.find("field \"modes\": missing"), std::string::npos) << error;
  auto root = nlohmann::json::parse(read(kLevels));
  // With the shipped modes kept, the expected count is 3 x 8 = 24.
  root["levels"] = nlohmann::json::array();
  EXPECT_FALSE(LevelCatalog::parse(root.dump(), "levels.json", error));
  EXPECT_NE(error.find("expected 24 level records (the modes' levels), found 0"), std::string::npos) << error;
  EXPECT_FALSE(LevelCatalog::load_file("/no/such/dir/levels.json", error));
  EXPECT_NE(error.find("/no/such/dir/levels.json: cannot be opened"), std::string::npos) << error;
}

TEST(Campaign, ABrokenEnvironmentFileNamesTheEnvironmentAndTheField) {
  std::string error;
  EXPECT_FALSE(EnvironmentCatalog::parse(R"({"sea": {"sky": "s"}, "green": {"sky": "g", "landmarks": [{"mesh": "castle",
      "position": [0, 0]}]}, "desert": {"sky": "d"}})", "environments.json", error));
  EXPECT_NE(error.find("environments.json: environment \"green\": field \"landmarks[0].mesh\""), std::string::npos) << error;
  // Both green and desert are absent; the message has to name green.
  EXPECT_FALSE(EnvironmentCatalog::parse(R"({"sea": {"sky": "s"}})", "environments.json", error));
  EXPECT_NE(error.find("environment \"green\": missing"), std::string::npos) << error;
}

}  // namespace
}  // namespace sky
