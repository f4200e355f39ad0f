/*
 * Runs short scenario scripts against a small world and checks the exit code together with the
 * text printed. run_script does the common work: it builds a new world with some Gauge objects,
 * runs one frame, fills in the context, and hands the script to the runner, so no world state
 * passes from one script to the next. Most tests are tables that pair a script with its expected
 * result or a piece of its message. Two stand apart: one asks which events a script reads without
 * running it, and the last starts the built program as a separate process.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <sstream>

#include "engine/platform/local_services.hpp"
#include "engine/scenario/scenario_event_names.hpp"
#include "engine/scenario/scenario_runner.hpp"
#include "tests/platform/temp_dir.hpp"
#include "tests/support/scenario_gauge.hpp"
#include "tests/support/spy_log.hpp"

namespace sky::testing {
namespace {

// The code is 0 when the script passed; out holds everything the runner printed, so a failing
// check can show it.
struct RunResult {
  int code;
  std::string out;
};

// An empty stop means the run is never asked to stop, and a null store keeps the world's own. With
// more than one gauge, a script can tell them apart by index.
RunResult run_script(const std::string& text, std::function<bool(World&)> stop = {}, int gauges = 1,
                     std::shared_ptr<PreferenceStore> store = nullptr) {
  World w;
  // The store goes in before the scene is loaded, so objects built with the scene already find it
  // in place.
  if (store) w.set_store(store);
  w.scenes().register_scene("g", [gauges](World& world) {
    for (int i = 0; i < gauges; ++i) world.create_object("G" + std::to_string(i)).add<Gauge>();
  });
  w.scenes().load("g");
  // One frame runs before the script, so that the scene and its gauges are live at the first line.
  // It also counts in the world's frame count.
  w.run_frame(kFrame);
  std::ostringstream out;
  ScenarioContext ctx;
  ctx.world = &w;
  ctx.analytics = &w.default_services()->analytics();
  ctx.clock = &w.default_services()->clock();
  // Stands in for the game's table of defaults: one key has the default 1, every other key has
  // none.
  ctx.registry_default = [](const std::string& key) -> std::optional<PrefValue> {
    if (key == "MyFreeSpins") return PrefValue{int32_t{1}};
    return std::nullopt;
  };
  ctx.out = &out;
  // Calling an empty std::function throws, so the hook is set only when there is something to ask.
  // It refers to the local world, which outlives the runner as both end within this call.
  if (stop) ctx.stop_requested = [&w, stop] { return stop(w); };
  // The name given here is the one that stands before the line number in messages, as in
  // "t.scn:1:".
  const int code = ScenarioRunner(ctx).run_text(text, "t.scn");
  return {code, out.str()};
}

TEST(ScenarioRunner, PassingScriptReportsEveryExpectationHeld) {
  // The gauge starts at level 3, and raising it by 2 gives 5, which is above 4. The store line
  // reads the default 1 first and the written 4 later. Of the eleven commands eight are
  // expectations, the number the summary must give; call, set and clock do not count.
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

TEST(ScenarioRunner, FlushSaysFlushedOnlyWhenNothingIsHeldInMemory) {
  const std::string script = "set a int 1\nflush\nexpect store a == 1\n";
  auto saved = run_script(script);
  EXPECT_EQ(saved.code, 0) << saved.out;
  EXPECT_NE(saved.out.find("flushed at frame"), std::string::npos) << saved.out;

  // This store stands for a database that could not be opened. The script still reads back its own
  // change, but flush has nowhere to write it, so the run must fail and name the number of
  // changes, the path and the reason.
  auto held = run_script(script, {}, 1, std::make_shared<UnopenedPreferenceStore>("/data/prefs.sqlite3", "database is locked"));
  EXPECT_NE(held.code, 0) << held.out;
  EXPECT_EQ(held.out.find("flushed at frame"), std::string::npos) << held.out;
  for (const char* part : {"1 changes are held in memory", "/data/prefs.sqlite3", "database is locked"})
    EXPECT_NE(held.out.find(part), std::string::npos) << part << " in: " << held.out;
}

TEST(ScenarioRunner, AScriptNamesTheEventsItReadsOrNeedsThemAll) {
  using Names = std::optional<std::vector<std::string>>;
  // An empty list and no list differ: the empty one says that the script reads no events, nullopt
  // that it needs all of them.
  EXPECT_EQ(scenario_event_names("frames 10\nexpect store score == 1\n"), Names(std::vector<std::string>{}));
  // Events are gathered from all four kinds of event command. level_start is named twice but
  // listed once, and patterns keep their star.
  EXPECT_EQ(scenario_event_names("expect event level_start level=3\nexpect no-event lost\n"
                                 "until event spin_* within 5\nexpect next-event level_start\n"
                                 "expect event-count system_memory* == 1\n"),
            Names(std::vector<std::string>{"level_start", "lost", "spin_*", "system_memory*"}));
  EXPECT_EQ(scenario_event_names("expect event a\nprint events\n"), std::nullopt) << "printing shows them all";
}

TEST(ScenarioRunner, FirstFailedExpectationStopsWithWhatWasExpectedAndFound) {
  struct Case {
    const char* script;
    const char* message;
  };
  // The cases mix values that differ, names that are not found, lines that cannot be read, and
  // requests this run cannot serve: run_script gives the context no way to restart and no record
  // of opened addresses. Each must end with code 1 and a message that says what was wrong.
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
      {"restart\n", "this run cannot restart the game"},
      {"expect opened https://example.org\n", "this run keeps no record of opened addresses"},
      {"expect quit\n", "expected the game to have quit, it runs on in scene g"},
      {"expect event-count raised > 0\n", "expected the count of event raised > 0, found 0"},
      {"clock set tomorrow\n", "cannot read \"tomorrow\" as a moment"},
      {"pointer down 10\n", "usage: pointer down|move|up X Y"},
      {"drag Gauge 0 0\n", "\"G0\" is no UI element"},
      {"type Gauge.level \"x\"\n", "holds no object (found 3)"},
  };
  for (const auto& c : cases) {
    auto r = run_script(c.script);
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << " printed: " << r.out;
  }
}

TEST(ScenarioRunner, NextEventExpectsEventsInTheOrderTheyWereLogged) {
  const char* raise = "call Gauge.Raise 1\ncall Gauge.Raise 2\ncall Gauge.Raise 3\n";
  struct Case {
    const char* expectations;
    bool passes;
  };
  // The search goes on after the last event matched. In the third case by=2 is taken first, which
  // leaves only by=3, so by=1 is no longer found; in the fourth the single by=1 is already used
  // up.
  const Case cases[] = {
      {"expect next-event raised by=1\nexpect next-event raised by=3\n", true},  // others may come between
      {"expect next-event rai*\nexpect next-event raised by=2\n", true},          // a trailing * matches any ending
      {"expect next-event raised by=2\nexpect next-event raised by=1\n", false},  // out of order
      {"expect next-event raised by=1\nexpect next-event raised by=1\n", false},  // one event matches once
  };
  for (const Case& c : cases) {
    auto r = run_script(std::string(raise) + c.expectations);
    EXPECT_EQ(r.code, c.passes ? 0 : 1) << c.expectations << r.out;
    if (!c.passes) { EXPECT_NE(r.out.find("events after the last one matched: raised(by="), std::string::npos) << r.out; }
  }
}

// Log checks look at the lines written since the previous log check; checks with no other line
// between them share one span. The log switched off (as the splash does) still counts.
TEST(ScenarioRunner, LogChecksSeeWhatWasWrittenSinceThePreviousCheck) {
  struct Case {
    const char* script;
    bool passes;
  };
  // In the third case the first check closes its span, and the call to Raise opens a new one that
  // holds no "hi", so the same check now fails. The fourth runs the same steps and passes, because
  // it expects the line to be missing.
  const Case cases[] = {
      {"call Gauge.Say \"not enough coins\"\nexpect log \"enough coins\"\nexpect no-log refused\n", true},
      {"call Gauge.Say hi\nexpect log hi\nexpect log hi\n", true},                          // one span
      {"call Gauge.Say hi\nexpect log hi\ncall Gauge.Raise 1\nexpect log hi\n", false},     // nothing new
      {"call Gauge.Say hi\nexpect log hi\ncall Gauge.Raise 1\nexpect no-log hi\n", true},
      {"call Gauge.Say hi\nexpect no-log hi\n", false},
  };
  // The switch belongs to the whole process, so its state is kept and put back below. The checks
  // in the loop are EXPECT, which do not return early, so the line that restores it is reached.
  const bool was_on = Log::enabled();
  Log::set_enabled(false);
  for (const Case& c : cases) {
    auto r = run_script(std::string(c.script));
    EXPECT_EQ(r.code, c.passes ? 0 : 1) << c.script << r.out;
    if (!c.passes) { EXPECT_NE(r.out.find("since the last log check; lines: "), std::string::npos) << r.out; }
  }
  Log::set_enabled(was_on);
}

TEST(ScenarioRunner, ClassIndexNamesEachLiveBehaviourAndSetFieldWritesStoredValues) {
  // Writing to one gauge must leave the other alone: G1 is set to 9 while G0 keeps 3 and reaches 5
  // through Raise. The event count of 1 also shows that setting a field does not log a raise.
  auto ok = run_script(
      "print behaviours Gauge\n"
      "set field Gauge[1].level 9\n"
      "expect field Gauge[1].level == 9\n"
      "expect field Gauge[0].level == 3\n"
      "call Gauge[0].Raise 2\n"
      "expect field Gauge[0].level == 5\n"
      "expect event-count raised == 1\n",
      {}, 2);
  EXPECT_EQ(ok.code, 0) << ok.out;
  EXPECT_NE(ok.out.find("behaviours Gauge: 2 live\n  Gauge[0] on \"G0\"\n  Gauge[1] on \"G1\"\n"), std::string::npos) << ok.out;
  struct Case {
    const char* script;
    const char* message;
  };
  // Indexes start at 0, so with two gauges 1 is the highest and 2 names none. marks is read by
  // index elsewhere and holds several values, so it cannot be set as one.
  const Case cases[] = {
      {"expect field Gauge[2].level == 3\n", "no Gauge[2]: 2 live Gauge"},
      {"expect field Gauge[-1].level == 3\n", "expected Class[n] with n a whole number from 0"},
      {"set field Gauge.level high\n", "cannot read \"high\" as the value of level"},
      {"set field Gauge.marks 1\n", "Gauge.marks is not a flag, number or text that can be set"},
  };
  for (const Case& c : cases) {
    auto r = run_script(c.script, {}, 2);
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << " printed: " << r.out;
  }
}

TEST(ScenarioRunner, LinesEndedByLfCrlfOrALoneCrAllRead) {
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    const std::string e = eol;
    // The comment comes first on purpose of the check: if a line end were missed, the comment
    // would swallow the rest and no expectation would be left. The last line has no line end and
    // must be read too.
    auto good = run_script("# gauge" + e + "expect field Gauge.level == 3" + e + "call Gauge.Raise 1" + e +
                           "expect field Gauge.level == 4");
    EXPECT_EQ(good.code, 0) << good.out;
    EXPECT_NE(good.out.find("passed (2 expectations"), std::string::npos) << good.out;
    auto wrong = run_script("# gauge" + e + "expect field Gauge.level == 5" + e);
    EXPECT_EQ(wrong.code, 1) << "a wrong expectation must fail whatever the line endings: " << wrong.out;
    EXPECT_NE(wrong.out.find("t.scn:2: FAILED"), std::string::npos) << wrong.out;
  }
}

// A script that checks nothing must not look like a pass, even when all its commands work, as in
// the third one.
TEST(ScenarioRunner, AScriptWithoutAnyExpectationFails) {
  for (const char* script : {"", "# only a comment\n", "frames 3\ncall Gauge.Raise 1\n"}) {
    auto r = run_script(script);
    EXPECT_EQ(r.code, 1) << script;
    EXPECT_NE(r.out.find("holds no expectation"), std::string::npos) << r.out;
  }
}

TEST(ScenarioRunner, ValuesBeyondTheirBoundsAreRefusedAtOnce) {
  struct Case {
    const char* script;
    const char* message;
  };
  // Some values lie just outside the range, such as 86401 seconds or 36601 days back. Others do
  // not fit a 64-bit integer, or would overflow once days are turned into smaller units, so they
  // must be refused before any such arithmetic.
  const std::vector<Case> cases = {
      {"frames 99999999999\n", "frames wants a whole number from 0 to"},
      {"frames 99999999999999999999\n", "frames wants a whole number"},
      {"seconds 1e19\n", "seconds wants a number from 0 to 86400"},
      {"seconds 86401\n", "seconds wants a number from 0 to 86400"},
      {"dt 0\n", "dt wants a number from 0.0001 to 1"},
      {"dt 1e-300\n", "dt wants a number from 0.0001 to 1"},
      {"until field Gauge.level == 9 within 1e300\n", "within wants seconds from 0 to 86400"},
      {"clock +9223372036854775807d\n", "cannot read the clock move"},
      {"clock -36601d\n", "cannot read the clock move"},
  };
  for (const auto& c : cases) {
    // The added expectation would hold, as the level stays 3. The failure therefore comes from the
    // refused line and not from a script without expectations.
    auto r = run_script(std::string(c.script) + "expect field Gauge.level == 3\n");
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << " printed: " << r.out;
  }
  // The limit itself is allowed in both directions, and the two moves cancel out.
  EXPECT_EQ(run_script("clock +36600d\nclock -36600d\nexpect field Gauge.level == 3\n").code, 0);
}

TEST(ScenarioRunner, AStopRequestEndsTheScriptAtOnceWithoutPassing) {
  for (const char* script : {"seconds 3600\nexpect field Gauge.level == 3\n",
                             "until field Gauge.level == 9 within 3600\nexpect field Gauge.level == 3\n"}) {
    long frames_run = 0;
    // The hook notes the frame count each time it is asked and requests the stop from frame 10 on.
    // Both scripts would otherwise go on for 3600 seconds, the second because the level never
    // becomes 9.
    auto r = run_script(script, [&](World& w) { return (frames_run = static_cast<long>(w.frame_count())) >= 10; });
    EXPECT_EQ(r.code, 1) << script;
    EXPECT_NE(r.out.find("t.scn:1: STOPPED"), std::string::npos) << r.out;
    // One frame past the request is allowed, so the runner has to ask during the wait and not just
    // between script lines.
    EXPECT_LE(frames_run, 11) << script;
  }
}

TEST(ScenarioRunner, TheRealExecutableRejectsAWrongExpectation) {
  // The directory has to exist for as long as the program runs, so it is held until the end of the
  // test.
  const test::TempDir temp;  // unique: other checkouts may run this suite at the same time
  const std::string data = temp.path().string();
  // popen reads only standard output, so 2>&1 adds the error output to the text searched below.
  // The scenario given is one whose expectation is wrong, so a correct run of the program ends
  // with code 1.
  const std::string cmd = std::string(SKYREND_BINARY) + " --headless --quiet --fresh --data-dir " + data +
                          " --scenario " + SKYREND_SCENARIO_DIR + "/fail_arena_wrong_expectation.scn 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  // fgets reads at most 255 characters at a time and closes them with a null, so a longer line
  // arrives in pieces that are joined in out.
  std::array<char, 256> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  // The output has been read to its end by now, so the program cannot be stuck on a full pipe
  // while pclose waits for it. The result is a wait status, from which WEXITSTATUS takes the exit
  // code.
  const int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 1) << out;
  EXPECT_NE(out.find("expected ArenaCounter.presses == 2, found 1"), std::string::npos) << out;
}

}  // namespace
}  // namespace sky::testing
