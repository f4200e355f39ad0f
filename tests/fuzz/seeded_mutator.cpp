/*
 * Damages seed inputs and feeds them to a callback until a deadline passes. run_for takes its seed
 * from fuzz_seed, builds one SeededMutator on it, sends the undamaged seeds first and then draws
 * next() in a loop. The edits all draw from that single generator, so the same seed, seed list and
 * dictionary give the same sequence of inputs; the clock decides how far along it a run gets.
 */
#include "tests/fuzz/seeded_mutator.hpp"

#include <cstdlib>

namespace sky::fuzz {

SeededMutator::SeededMutator(std::vector<std::string> seeds, std::vector<std::string> dictionary, std::uint32_t seed)
    : seeds_(std::move(seeds)), dictionary_(std::move(dictionary)), rng_(seed) {
  // pick(0) returns 0, so next() would index an empty vector; one empty seed keeps index 0 valid.
  if (seeds_.empty()) seeds_.push_back("");
}

std::string SeededMutator::next() {
  std::string s = seeds_[pick(seeds_.size())];
  const size_t edits = 1 + pick(8);
  for (size_t i = 0; i < edits; ++i) mutate_once(s);
  return s;
}

void SeededMutator::mutate_once(std::string& s) {
  const size_t at = pick(s.size() + 1);
  // Dictionary words hold two of the nine numbers, so they come up twice as often as any other
  // edit; number 8 lands in default, the splice.
  switch (pick(9)) {
    case 0:
      if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << pick(8));
      break;
    case 1:
      if (!s.empty()) s[pick(s.size())] = static_cast<char>(pick(256));
      break;
    case 2: s.insert(at, 1, static_cast<char>(pick(256))); break;
    case 3: s.erase(at, 1 + pick(16)); break;
    case 4:
      if (at < s.size()) s.insert(at, s.substr(at, 1 + pick(32)));
      break;
    case 5:
    case 6:
      if (!dictionary_.empty()) s.insert(at, dictionary_[pick(dictionary_.size())]);
      break;
    case 7: s.resize(at); break;
    default: {
      const std::string& other = seeds_[pick(seeds_.size())];
      const size_t from = pick(other.size() + 1);
      s = s.substr(0, at) + other.substr(from, pick(other.size() - from + 1));
      break;
    }
  }
  constexpr size_t kMaxSize = 1 << 20;
  if (s.size() > kMaxSize) s.resize(kMaxSize);
}

double fuzz_seconds(double fallback) {
  const char* env = std::getenv("SKYREND_FUZZ_SECONDS");
  const double v = env ? std::atof(env) : 0;
  // atof gives 0 for text that is no number, so unset, unreadable, zero and negative values all
  // end in the fallback.
  return v > 0 ? v : fallback;
}

std::uint32_t fuzz_seed() {
  if (const char* env = std::getenv("SKYREND_FUZZ_SEED")) return static_cast<std::uint32_t>(std::strtoul(env, nullptr, 10));
  return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

FuzzRun run_for(double seconds, const std::vector<std::string>& seeds, const std::vector<std::string>& dictionary,
                const std::function<void(const std::string&)>& target) {
  FuzzRun run;
  run.seed = fuzz_seed();
  SeededMutator mutator(seeds, dictionary, run.seed);
  for (const std::string& s : seeds) {
    target(s);
    ++run.inputs;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    target(mutator.next());
    ++run.inputs;
  }
  return run;
}

}  // namespace sky::fuzz
