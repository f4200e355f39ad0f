/*
 * Checks that analytics events end up both in memory and as JSON lines in analytics.jsonl, and
 * that the two agree. Tests that need the file give the recorder a temporary directory of their
 * own and read the file back line by line. The others build it without a directory and look only
 * at what it answers from memory. The failure test swaps the global log sink, so it has to put it
 * back before its checks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/local_analytics.hpp"
#include "tests/platform/temp_dir.hpp"

namespace sky {
namespace {

// A file that cannot be opened gives an empty list, which the callers notice as a wrong line
// count.
std::vector<std::string> read_lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LocalAnalytics, AppendsOneJsonLinePerEventAndKeepsThemInMemory) {
  test::TempDir dir;
  LocalAnalytics analytics(dir.path());
  AnalyticsService& service = analytics;
  service.log_event("game_start");
  service.log_event("mode_selection", "home", "mode2");
  service.log_event(AnalyticsService::kEventLevelStart, {{AnalyticsService::kParameterLevel, 3}});
  service.log_event(AnalyticsService::kEventLevelUp,
                    {{AnalyticsService::kParameterLevel, "11"}, {"mode", "Air_combat"}, {"plane", "2"}});

  // The call with two plain texts becomes a single name and value pair. Level 3 stays an integer
  // and "11" a text, so the lines below show 3 without quotes and "11" with them.
  const std::vector<AnalyticsEvent> expected = {
      {"game_start", {}},
      {"mode_selection", {{"home", "mode2"}}},
      {"level_start", {{"level", 3}}},
      {"level_up", {{"level", "11"}, {"mode", "Air_combat"}, {"plane", "2"}}},
  };
  EXPECT_EQ(analytics.events(), expected);

  const auto lines = read_lines(dir.path() / "analytics.jsonl");
  // Stops here on a short file, since the checks below index into lines.
  ASSERT_EQ(lines.size(), expected.size());
  EXPECT_EQ(lines[2], R"({"event":"level_start","params":{"level":3}})");
  EXPECT_EQ(lines[3], R"({"event":"level_up","params":{"level":"11","mode":"Air_combat","plane":"2"}})");
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(LocalAnalytics::from_json_line(lines[i]), expected[i]) << lines[i];

  // A second run appends to the same file.
  LocalAnalytics next_run(dir.path());
  next_run.log_event("game_start");
  EXPECT_EQ(read_lines(dir.path() / "analytics.jsonl").size(), expected.size() + 1);
  // Memory starts empty in each recorder: the file now has 5 lines, but this one holds only its
  // own event.
  EXPECT_EQ(next_run.events().size(), 1u);
}

TEST(LocalAnalytics, FindsEventsByNameOrByNameAndExactParameters) {
  LocalAnalytics analytics;
  analytics.log_event("level_end", {{"level", 4}});
  analytics.log_event("level_end", {{"level", 5}});
  analytics.log_event("level_failed_5");

  ASSERT_NE(analytics.find("level_end"), nullptr);
  // With several matches the first one logged is returned: level 4, not 5.
  EXPECT_EQ(analytics.find("level_end")->params, (std::vector<AnalyticsParam>{{"level", 4}}));
  EXPECT_NE(analytics.find("level_end", {{"level", 5}}), nullptr);
  EXPECT_EQ(analytics.find("level_end", {{"level", "5"}}), nullptr);  // a text is not an integer
  // An empty list asks for an event without parameters; it does not mean any parameters.
  EXPECT_EQ(analytics.find("level_end", {}), nullptr);
  EXPECT_EQ(analytics.find("level_failed_4"), nullptr);
  EXPECT_EQ(analytics.count("level_end"), 2u);
}

TEST(LocalAnalytics, AnUnwritableFileKeepsEventsInMemoryAndLogsOnce) {
  // A plain file takes the place of the data directory, so analytics.jsonl cannot be created
  // beneath it.
  test::TempDir dir;
  { std::ofstream(dir.path() / "blocker") << "a file where the data directory should be"; }
  std::vector<std::string> lines;
  Log::reset_once_keys();
  Log::set_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
  LocalAnalytics analytics(dir.path() / "blocker");
  analytics.log_event("game_start");
  analytics.log_event("spin_btn_pressed");
  // The sink refers to the local lines, and a failing ASSERT below returns early, so it is removed
  // first.
  Log::set_sink({});

  EXPECT_EQ(analytics.events().size(), 2u);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("analytics.jsonl"), std::string::npos) << lines[0];
}

TEST(LocalAnalytics, MemoryKeepsOnlyTheNamesAskedForWhileTheFileRecordsEverything) {
  struct Case {
    // No value keeps every event, while an empty list keeps none.
    std::optional<std::vector<std::string>> kept;
    std::vector<std::string> in_memory;
  };
  // A trailing star matches by prefix and a name without one must match whole, so "level" does not
  // keep level_start.
  const Case cases[] = {
      {std::nullopt, {"game_start", "level_start", "level_end", "spin_btn_pressed"}},
      {std::vector<std::string>{}, {}},
      {std::vector<std::string>{"level_*", "spin_btn_pressed"}, {"level_start", "level_end", "spin_btn_pressed"}},
      {std::vector<std::string>{"level_end", "level"}, {"level_end"}},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    LocalAnalytics analytics(dir.path());
    analytics.keep_in_memory(c.kept);
    for (const char* name : {"game_start", "level_start", "level_end", "spin_btn_pressed"}) analytics.log_event(name);
    std::vector<std::string> names;
    for (const AnalyticsEvent& e : analytics.events()) names.push_back(e.name);
    EXPECT_EQ(names, c.in_memory);
    // All four events reach the file whatever the filter holds back from memory.
    EXPECT_EQ(read_lines(dir.path() / "analytics.jsonl").size(), 4u);
  }
}

TEST(LocalAnalytics, RejectsLinesThatAreNotEvents) {
  // Each line breaks one rule: it must be a JSON object with a text as its event, params must be
  // an object, and a fraction such as 1.5 is no parameter value.
  for (const char* line : {"", "not json", "[]", R"({"params":{}})", R"({"event":3})",
                           R"({"event":"x","params":[1]})", R"({"event":"x","params":{"a":1.5}})"}) {
    EXPECT_FALSE(LocalAnalytics::from_json_line(line).has_value()) << line;
  }
}

TEST(LocalAnalytics, TheDependencyCheckReportsAvailable) {
  LocalAnalytics analytics;
  auto check = analytics.check_and_fix_dependencies();
  ASSERT_TRUE(check->done());
  EXPECT_FALSE(check->failed());
  EXPECT_EQ(check->value(), std::optional<std::string>("available"));
}

}  // namespace
}  // namespace sky
