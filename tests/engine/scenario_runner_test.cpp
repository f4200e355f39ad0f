#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>

#include "engine/platform/local_services.hpp"
#include "engine/scenario/scenario_runner.hpp"
#include "tests/support/spy_log.hpp"

namespace sky::testing {
namespace {

class Gauge : public Behaviour {
 public:
  static constexpr const char* kClassName = "Gauge";
  int level = 3;
  std::vector<int> marks{7, 8, 9};
  static void bind(Binder<Gauge>& b) {
    b.field("level", &Gauge::level);
    b.field("marks", &Gauge::marks);
    b.op("Raise", &Gauge::Raise);
  }
  void Raise(int by) {
    level += by;
    world().services().analytics->log_event("raised", {AnalyticsParam("by", by)});
  }
};

struct RunResult {
  int code;
  std::string out;
};

RunResult run_script(const std::string& text) {
  World w;
  w.scenes().register_scene("g", [](World& world) { world.create_object("G").add<Gauge>(); });
  w.scenes().load("g");
  w.run_frame(kFrame);
  std::ostringstream out;
  ScenarioContext ctx;
  ctx.world = &w;
  ctx.analytics = &w.default_services()->analytics();
  ctx.clock = &w.default_services()->clock();
  ctx.registry_default = [](const std::string& key) -> std::optional<PrefValue> {
    if (key == "MyFreeSpins") return PrefValue{int32_t{1}};
    return std::nullopt;
  };
  ctx.out = &out;
  const int code = ScenarioRunner(ctx).run_text(text, "t.scn");
  return {code, out.str()};
}

TEST(ScenarioRunner, PassingScriptReportsEveryExpectationHeld) {
  auto r = run_script(
      "expect scene g\n"
      "expect field Gauge.level == 3\n"
      "expect field Gauge.marks[1] == 8\n"
      "call Gauge.Raise 2\n"
      "expect field Gauge.level > 4\n"
      "expect event raised by=2\n"
      "expect no-event lowered\n"
      "expect store MyFreeSpins == 1   # absent: the registry default\n"
      "set MyFreeSpins int 4\n"
      "expect store MyFreeSpins >= 4\n"
      "clock +24h\n");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("passed (8 expectations"), std::string::npos) << r.out;
}

TEST(ScenarioRunner, FirstFailedExpectationStopsWithWhatWasExpectedAndFound) {
  struct Case {
    const char* script;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"expect field Gauge.level == 4\nexpect field Gauge.level == 99\n", "t.scn:1: FAILED"},
      {"expect field Gauge.level == 4\n", "expected Gauge.level == 4, found 3"},
      {"expect field Gauge.nothing == 1\n", "Gauge has no bound field \"nothing\""},
      {"expect field Nobody.level == 1\n", "no live Nobody"},
      {"call Gauge.Raise two\n", "cannot read the arguments of Raise"},
      {"expect event raised\n", "expected event raised; events so far: (none)"},
      {"expect scene elsewhere\n", "expected scene elsewhere, found g"},
      {"set k int 1.5\n", "cannot read \"1.5\" as int"},
      {"clock tomorrow\n", "cannot read the clock move"},
      {"jump 3\n", "unknown command \"jump\""},
      {"expect text Gauge.level \"unterminated\n", "unterminated quoted text"},
  };
  for (const auto& c : cases) {
    auto r = run_script(c.script);
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << " printed: " << r.out;
  }
}

TEST(ScenarioRunner, TheRealExecutableRejectsAWrongExpectation) {
  const std::string data = ::testing::TempDir() + "/skyrend_fail_scn";
  const std::string cmd = std::string(SKYREND_BINARY) + " --headless --quiet --fresh --data-dir " + data +
                          " --scenario " + SKYREND_SCENARIO_DIR + "/fail_arena_wrong_expectation.scn 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  std::array<char, 256> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  const int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 1) << out;
  EXPECT_NE(out.find("expected ArenaCounter.presses == 2, found 1"), std::string::npos) << out;
}

}  // namespace
}  // namespace sky::testing
