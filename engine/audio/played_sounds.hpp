#pragma once
// A running count of the plays every sound was asked for, by clip name, across the whole run:
// scripts compare two readings to learn which sounds played in between, whatever device (or
// none) makes them heard. Main thread only, like the audio sources that count into it.
#include <cstdint>
#include <map>
#include <string>

namespace sky {

class PlayedSounds {
 public:
  using Counts = std::map<std::string, std::uint64_t, std::less<>>;
  static void count(const std::string& clip);
  static const Counts& counts();
  // How many more times `clip` was played in `now` than in `before`.
  static std::uint64_t plays_between(const Counts& before, const Counts& now, const std::string& clip);
};

}  // namespace sky
