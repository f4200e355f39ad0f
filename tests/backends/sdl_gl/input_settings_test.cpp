// A hand-edited input.json with one bad field keeps every other setting the player made.
#include "backends/sdl_gl/input_settings.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.hpp"
#include "tests/platform/temp_dir.hpp"

namespace sky {
namespace {

// One damaged-file case, applied as a single text replacement. `field` is the name the log message
// must quote, written with a dot for an entry inside "keys" or "pad", and it also decides which
// setting is expected at its default.
struct BadField {
  const char* name;
  const char* from;  // a piece of the player's file...
  const char* to;    // ...and what a slip turned it into
  const char* field;
};

// Test names and failures show the case by its name.
void PrintTo(const BadField& c, std::ostream* os) { *os << c.name; }

// The player's own file: every value differs from the defaults.
constexpr const char* kPlayersFile = R"({
  "invert_pitch": true,
  "dead_zone": 0.3,
  "pause_on_focus_loss": false,
  "key_steer_ramp_seconds": 0.3,
  "keys": {"fire_gun": ["K"], "dodge": ["Q"]},
  "pad": {"dodge": ["x"]}
})";

class DamagedInputFile : public ::testing::TestWithParam<BadField> {};

// Writes the player's file with one piece swapped, loads it while capturing the log, then compares
// the settings one by one: the damaged field must equal its default, the others what the player
// wrote.
TEST_P(DamagedInputFile, NamesTheFieldAndKeepsEveryOtherSetting) {
  const BadField& c = GetParam();
  std::string text = kPlayersFile;
  // `from` has to occur in kPlayersFile character for character: otherwise find gives npos and
  // replace throws std::out_of_range. The piece "dodge": ["x"] hits the pad entry, because the one
  // under "keys" holds "Q".
  text.replace(text.find(c.from), std::string(c.from).size(), c.to);
  test::TempDir dir;
  const auto file = dir.path() / "input.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load reads it.
  std::ofstream(file) << text;
  std::vector<std::string> log;
  // The sink holds `log` by reference, so it has to be replaced before `log` goes out of scope.
  // That happens ahead of the ASSERT below, which would leave the test early on failure.
  Log::set_sink([&](LogLevel, std::string_view m) { log.emplace_back(m); });
  const InputSettings s = InputSettings::load_or_create(file);
  Log::set_sink({});

  ASSERT_EQ(log.size(), 1u);
  // The closing quote is part of the match, so a message about "pad.dodge" does not pass for the
  // case that expects "pad".
  EXPECT_NE(log[0].find(std::string("field \"") + c.field + "\""), std::string::npos) << log[0];
  const InputSettings d = InputSettings::defaults();
  const std::string field = c.field;
  EXPECT_EQ(s.invert_pitch, field == "invert_pitch" ? d.invert_pitch : true);
  EXPECT_FLOAT_EQ(s.dead_zone, field == "dead_zone" ? d.dead_zone : 0.3f);
  EXPECT_EQ(s.pause_on_focus_loss, field == "pause_on_focus_loss" ? d.pause_on_focus_loss : false);
  EXPECT_FLOAT_EQ(s.key_steer_ramp_seconds, field == "key_steer_ramp_seconds" ? d.key_steer_ramp_seconds : 0.3f);
  // A list with one bad entry falls back as a whole: for ["K", 7] the default keys are expected,
  // not the "K" that was readable.
  EXPECT_EQ(s.keys.at("fire_gun"), field == "keys.fire_gun" ? d.keys.at("fire_gun") : std::vector<std::string>{"K"});
  EXPECT_EQ(s.keys.at("dodge"), std::vector<std::string>{"Q"});
  // rfind with position 0 is a prefix test: it holds for "pad" and "pad.dodge", since losing the
  // whole object also loses its dodge entry, but not for "pause_on_focus_loss".
  EXPECT_EQ(s.pad.at("dodge"), field.rfind("pad", 0) == 0 ? d.pad.at("dodge") : std::vector<std::string>{"x"});
  EXPECT_EQ(s.keys.at("pause"), d.keys.at("pause")) << "actions the file leaves out keep their defaults";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedInputFile,
    ::testing::Values(BadField{"FlagAsText", "\"invert_pitch\": true", "\"invert_pitch\": \"yes\"", "invert_pitch"},
                      BadField{"NumberAsText", "\"dead_zone\": 0.3", "\"dead_zone\": \"0.3\"", "dead_zone"},
                      BadField{"FlagAsNumber", "\"pause_on_focus_loss\": false", "\"pause_on_focus_loss\": 0",
                               "pause_on_focus_loss"},
                      BadField{"RampAsText", "\"key_steer_ramp_seconds\": 0.3", "\"key_steer_ramp_seconds\": \"fast\"",
                               "key_steer_ramp_seconds"},
                      BadField{"KeyAsText", "\"fire_gun\": [\"K\"]", "\"fire_gun\": \"K\"", "keys.fire_gun"},
                      BadField{"KeyListWithANumber", "\"fire_gun\": [\"K\"]", "\"fire_gun\": [\"K\", 7]",
                               "keys.fire_gun"},
                      BadField{"PadButtonAsNumber", "\"dodge\": [\"x\"]", "\"dodge\": [3]", "pad.dodge"},
                      BadField{"PadAsList", "\"pad\": {\"dodge\": [\"x\"]}", "\"pad\": [\"x\"]", "pad"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputSettingsFile, ANumberBeyondADoubleOrBrokenJsonFallsBackToTheDefaultsWithAClearMessage) {
  // Three ways to fail as a whole: 1e400 is past the largest double (about 1.8e308), the second
  // text stops in the middle of an object, and the third is valid JSON with a list where an object
  // belongs.
  for (const char* text : {R"({"dead_zone": 1e400})", "{\"keys\": ", "[1, 2]"}) {
    test::TempDir dir;
    const auto file = dir.path() / "input.json";
    std::ofstream(file) << text;
    std::vector<std::string> log;
    Log::set_sink([&](LogLevel, std::string_view m) { log.emplace_back(m); });
    InputSettings s;
    EXPECT_NO_THROW(s = InputSettings::load_or_create(file)) << text;
    Log::set_sink({});
    EXPECT_EQ(s.keys, InputSettings::defaults().keys) << text;
    ASSERT_EQ(log.size(), 1u) << text;
    EXPECT_NE(log[0].find("input.json"), std::string::npos) << log[0];
  }
}

// Files written before the steering ramp existed still load, with the default ramp; one that
// asks for more than the game allows gets the longest ramp, and the value round-trips.
TEST(InputSettingsFile, TheSteeringRampDefaultsForOldFilesAndIsKeptInRange) {
  const std::string source = "input.json";
  const InputSettings old = InputSettings::parse(R"({"invert_pitch": true, "dead_zone": 0.2})", source);
  EXPECT_FLOAT_EQ(old.key_steer_ramp_seconds, KeyStickRamp::kDefaultRampSeconds);
  EXPECT_TRUE(old.invert_pitch);
  // Out-of-range numbers are pulled to the nearer limit instead of being replaced by the default:
  // 40 becomes the maximum and -1 becomes 0.
  EXPECT_FLOAT_EQ(InputSettings::parse(R"({"key_steer_ramp_seconds": 40})", source).key_steer_ramp_seconds,
                  KeyStickRamp::kMaxRampSeconds);
  EXPECT_FLOAT_EQ(InputSettings::parse(R"({"key_steer_ramp_seconds": -1})", source).key_steer_ramp_seconds, 0);
  InputSettings mine = InputSettings::defaults();
  mine.key_steer_ramp_seconds = 0.25f;
  EXPECT_FLOAT_EQ(InputSettings::parse(mine.to_json(), source).key_steer_ramp_seconds, 0.25f);
}

}  // namespace
}  // namespace sky
