#pragma once
// A small mutation fuzzer for machines without libFuzzer: starts from real files (the seeds),
// damages them the ways hand edits, cut downloads and bad disks do, and feeds each result to a
// target for a bounded time. Seeded, so a failure repeats with the seed it prints.
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace sky::fuzz {

class SeededMutator {
 public:
  SeededMutator(std::vector<std::string> seeds, std::vector<std::string> dictionary, std::uint32_t seed);

  // One damaged copy of a seed: 1 to 8 edits (bit flips, bytes changed, inserted, deleted or
  // repeated, dictionary words put in, cuts, splices with another seed).
  std::string next();

 private:
  void mutate_once(std::string& s);
  size_t pick(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng_) : 0; }

  std::vector<std::string> seeds_, dictionary_;
  std::mt19937 rng_;
};

struct FuzzRun {
  long inputs = 0;
  std::uint32_t seed = 0;
};

// Seconds per target: SKYREND_FUZZ_SECONDS, else `fallback` (the suite's short share).
double fuzz_seconds(double fallback);
// The seed for this run: SKYREND_FUZZ_SEED, else one from the clock (printed by the caller).
std::uint32_t fuzz_seed();

// Feeds mutated inputs to `target` until `seconds` have passed (the seeds themselves first).
FuzzRun run_for(double seconds, const std::vector<std::string>& seeds, const std::vector<std::string>& dictionary,
                const std::function<void(const std::string&)>& target);

}  // namespace sky::fuzz
