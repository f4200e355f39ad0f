// Scenario lines that read the frame description: run through the runner, whose own headless
// frame driver collects the frame and asks the post-effect contributors.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/render/render_list.hpp"
#include "engine/scenario/scenario_runner.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/support/spy_log.hpp"

namespace sky::testing {
namespace {

// Pairs the runner's exit code with all it printed, so that a failing check can show the whole
// transcript.
struct RunResult {
  int code;
  std::string out;
};

// A HUD of one label and a full-screen effect with bloom.
RunResult run_frame_script(const std::string& text) {
  // Each call builds its own world, so no drawn frame, object or contributor carries over from one
  // script to the next.
  World w;
  w.scenes().register_scene("hud", [](World& world) {
    auto& canvas = world.create_object("Canvas");
    canvas.add<Canvas>();
    auto& label = world.create_object("Label", &canvas);
    label.add<UiRect>();
    label.add<Text>().text = "ENEMIES LEFT";
  });
  // Stands in for a real effect with fixed values: two keywords and 3 blur passes. The scripts and
  // the expected print line below depend on these numbers and on the keyword order.
  w.post_effect_contributors().add("fx", [](World&, int, int, PostEffectFrame& out) {
    out.enabled = true;
    out.keywords = {"BLOOM", "FILTER"};
    out.blur_passes = 3;
  });
  w.scenes().load("hud");
  // This frame runs on the world directly and not through the runner, so the frame expectations
  // don't count it. A script without a "frames" line therefore still finds 0 ui_items.
  w.run_frame(kFrame);
  std::ostringstream out;
  ScenarioContext ctx;
  ctx.world = &w;
  ctx.out = &out;
  const int code = ScenarioRunner(ctx).run_text(text, "t.scn");
  return {code, out.str()};
}

// The values follow from the setup: one label gives 1 ui_item, no camera or mesh exists, and 3
// blur passes satisfy ">= 2". LUT is absent because the contributor lists just BLOOM and FILTER.
TEST(ScenarioFrame, ExpectationsReadWhatTheLastFrameDrew) {
  auto r = run_frame_script(
      "frames 1\n"
      "expect frame ui_items == 1\n"
      "expect frame meshes == 0\n"
      "expect frame blur_passes >= 2\n"
      "expect frame camera false\n"
      "expect frame effect true\n"
      "expect frame keyword BLOOM\n"
      "expect frame no-keyword LUT\n"
      "expect frame text \"ENEMIES LEFT\"\n"
      "print frame\n");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("frame: camera no, 0 meshes, 0 particles, 0 lines, 1 ui_items, effect on (keywords: BLOOM "
                       "FILTER, blur_passes 3)"),
            std::string::npos)
      << r.out;
}

TEST(ScenarioFrame, AWrongExpectationSaysWhatTheFrameHeld) {
  struct Case {
    const char* script;
    const char* message;
  };
  // The first six scripts are well formed but wrong about the frame, and their messages name the
  // value found. The last two cannot be parsed, "shadows" being no known count and "maybe" no
  // boolean, so they get the usage text.
  const std::vector<Case> cases = {
      {"expect frame ui_items >= 1\n", "expected frame ui_items >= 1, found 0"},  // nothing drawn before a frame
      {"frames 1\nexpect frame ui_items >= 5\n", "expected frame ui_items >= 5, found 1"},
      {"frames 1\nexpect frame keyword LUT\n", "found keywords: BLOOM FILTER"},
      {"frames 1\nexpect frame no-keyword BLOOM\n", "expected the frame's effect without BLOOM"},
      {"frames 1\nexpect frame camera true\n", "expected frame camera true, found false"},
      {"frames 1\nexpect frame text \"3\"\n", "expected a drawn text \"3\", found \"ENEMIES LEFT\""},
      {"expect frame shadows == 3\n", "usage: expect frame"},
      {"expect frame camera maybe\n", "usage: expect frame"},
  };
  for (const auto& c : cases) {
    auto r = run_frame_script(c.script);
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << " printed: " << r.out;
  }
}

}  // namespace
}  // namespace sky::testing
