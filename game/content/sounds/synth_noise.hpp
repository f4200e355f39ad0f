#pragma once
// A fixed-seed noise source for the synthesised sounds: the same sounds on every run.
#include <cstdint>

namespace sky {

class SynthNoise {
 public:
  explicit SynthNoise(std::uint32_t seed) : s_(seed ? seed : 1u) {}
  // White noise in [-1, 1].
  float next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_ & 0xffffffu) / 8388607.5f - 1.0f;
  }

 private:
  std::uint32_t s_;
};

}  // namespace sky
