#pragma once
// Every piece of outside text the game reads, as a fuzz target: each takes one input and says
// what went wrong, if anything beyond a clear refusal (a crash is found by crashing). Shared by
// the seeded mutator under GoogleTest and, with clang, by libFuzzer.
#include <optional>
#include <string>
#include <vector>

namespace sky::fuzz {

using Problem = std::optional<std::string>;

Problem level_catalog(const std::string& text);
Problem environment_catalog(const std::string& text);
Problem aircraft_roster(const std::string& text);
Problem input_settings(const std::string& text);
Problem remote_config(const std::string& text);
Problem moment_text(const std::string& text);
// The input read as a list of writes (keys, values of every type, removals, persists, flushes)
// made to a real store, which is then closed and reopened: what was written must read back.
Problem store_values(const std::string& ops);
Problem scenario_script(const std::string& text);

// Real examples of each input, for the mutator to start from.
std::vector<std::string> seeds_for(const std::string& target);
// Words worth splicing in: numbers no double or int holds, line endings, JSON punctuation.
std::vector<std::string> dictionary();

}  // namespace sky::fuzz
