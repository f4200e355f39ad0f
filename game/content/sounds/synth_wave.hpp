/*
 * The waves take their phase in cycles, so callers pass hz * t without kTwoPi.
 */
#pragma once
// Oscillator shapes and units shared by the synthesised sounds.
#include <cmath>
#include <cstddef>

namespace sky {

inline constexpr float kTwoPi = 6.28318530718f;

inline float midi_hz(int note) { return 440.0f * std::exp2((static_cast<float>(note) - 69.0f) / 12.0f); }

inline float saw(float phase) { return 2.0f * (phase - std::floor(phase + 0.5f)); }
// Phase 0 gives -1, 0.25 gives 0 and 0.5 gives the peak, 1.
inline float tri(float phase) { return 4.0f * std::abs(phase - std::floor(phase + 0.5f)) - 1.0f; }
inline float square(float phase, float duty = 0.5f) { return phase - std::floor(phase) < duty ? 1.0f : -1.0f; }

// Rounds to the nearest sample; a negative length would wrap to a huge count.
inline std::size_t samples_for(float seconds, int rate) {
  return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate)));
}

}  // namespace sky
