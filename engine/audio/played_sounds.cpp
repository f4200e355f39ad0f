/*
 * Keeps one tally of plays by clip name for the whole run.
 */
#include "engine/audio/played_sounds.hpp"

namespace sky {
namespace {
PlayedSounds::Counts& tally() {
  static PlayedSounds::Counts counts;
  return counts;
}
std::uint64_t count_in(const PlayedSounds::Counts& c, const std::string& clip) {
  // A clip absent from a reading counts as 0, without adding an entry.
  auto it = c.find(clip);
  return it == c.end() ? 0 : it->second;
}
}  // namespace

void PlayedSounds::count(const std::string& clip) {
  if (!clip.empty()) ++tally()[clip];
}

// This is the live map, so an earlier reading must be copied.
const PlayedSounds::Counts& PlayedSounds::counts() { return tally(); }

std::uint64_t PlayedSounds::plays_between(const Counts& before, const Counts& now, const std::string& clip) {
  return count_in(now, clip) - count_in(before, clip);
}

}  // namespace sky
