// Every outside input, fuzzed for a short while in the suite (SKYREND_FUZZ_SECONDS for longer,
// SKYREND_FUZZ_SEED to repeat a run): damage gets a clear refusal, never a crash or a wrong value.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iostream>

#include "tests/fuzz/fuzz_targets.hpp"
#include "tests/fuzz/seeded_mutator.hpp"

namespace sky::fuzz {
namespace {

struct Target {
  const char* name;
  Problem (*fn)(const std::string&);
};

// Test names and failures show the case by its name.
void PrintTo(const Target& c, std::ostream* os) { *os << c.name; }

class Fuzz : public ::testing::TestWithParam<Target> {};

TEST_P(Fuzz, DamagedInputIsRefusedOrReadSoundly) {
  const Target& t = GetParam();
  std::string first_problem, input;
  const FuzzRun run = run_for(fuzz_seconds(1.5), seeds_for(t.name), dictionary(), [&](const std::string& in) {
    if (!first_problem.empty()) return;
    if (Problem p = t.fn(in)) {
      first_problem = *p;
      input = in;
    }
  });
  if (!first_problem.empty()) {
    const std::string saved = ::testing::TempDir() + "/fuzz-" + t.name + "-" + std::to_string(run.seed) + ".bin";
    std::ofstream(saved, std::ios::binary) << input;
    ADD_FAILURE() << t.name << ": " << first_problem << "\n  (seed " << run.seed << ", input saved to " << saved << ")";
  }
  std::cout << t.name << ": " << run.inputs << " inputs (seed " << run.seed << ")\n";
  EXPECT_GT(run.inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, Fuzz,
                         ::testing::Values(Target{"level_catalog", level_catalog},
                                           Target{"environment_catalog", environment_catalog},
                                           Target{"aircraft_roster", aircraft_roster},
                                           Target{"input_settings", input_settings},
                                           Target{"remote_config", remote_config}, Target{"moment_text", moment_text},
                                           Target{"store_values", store_values},
                                           Target{"scenario_script", scenario_script}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sky::fuzz
