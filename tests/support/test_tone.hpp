#pragma once
// A plain sine tone registered as a sound under `name`, for tests of the audio machinery that
// must not depend on the game's own sounds. Registering the same name again returns the first.
// `streamed` also gives it a stream of the same samples, so the mixer makes it as it plays.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/clip_registry.hpp"

namespace sky::test {

inline float tone_sample(std::size_t i) { return 0.5f * std::sin(static_cast<float>(i) * 0.3f); }

class ToneStream final : public ClipStream {
 public:
  explicit ToneStream(std::size_t samples) : samples_(samples) {}
  std::size_t size() const override { return samples_; }
  void render(std::size_t first, float* out, std::size_t count) const override {
    for (std::size_t i = 0; i < count; ++i) out[i] = tone_sample(first + i);
  }

 private:
  std::size_t samples_;
};

inline ClipHandle tone(const char* name, float seconds, bool loops = false, bool streamed = false) {
  auto samples = [seconds](int rate) { return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate))); };
  ClipDesc d;
  d.seconds = seconds;
  d.loops = loops;
  d.synthesize = [samples](int rate) {
    std::vector<float> s(samples(rate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = tone_sample(i);
    return s;
  };
  if (streamed) d.stream = [samples](int rate) { return std::make_unique<ToneStream>(samples(rate)); };
  return ClipRegistry::add(name, d);
}

}  // namespace sky::test
