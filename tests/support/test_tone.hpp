#pragma once
// A plain sine tone registered as a sound under `name`, for tests of the audio machinery that
// must not depend on the game's own sounds. Registering the same name again returns the first.
#include <cmath>
#include <vector>

#include "engine/audio/clip_registry.hpp"

namespace sky::test {

inline ClipHandle tone(const char* name, float seconds, bool loops = false) {
  ClipDesc d;
  d.seconds = seconds;
  d.loops = loops;
  d.synthesize = [seconds](int rate) {
    std::vector<float> s(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate))));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(static_cast<float>(i) * 0.3f);
    return s;
  };
  return ClipRegistry::add(name, d);
}

}  // namespace sky::test
