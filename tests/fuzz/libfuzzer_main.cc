// libFuzzer entry for one target of fuzz_targets.cpp, chosen at build time (the `fuzz` preset,
// clang only): build/fuzz/tests/fuzz_<target> [CORPUS_DIR]. A problem aborts, so libFuzzer keeps
// the input that caused it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (const auto problem = sky::fuzz::SKYREND_FUZZ_TARGET(input)) {
    std::fprintf(stderr, "fuzz target problem: %s\n", problem->c_str());
    std::abort();
  }
  return 0;
}
