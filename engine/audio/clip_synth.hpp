#pragma once
// Makes the game's sounds from oscillators and filtered noise, so no sound file ships. Mono float
// samples in [-1, 1]; looping clips join end to start without a click.
#include <vector>

#include "engine/audio/clip_id.hpp"

namespace sky {

class ClipSynth {
 public:
  // Length of the clip in seconds; the synthesised clip has round(seconds * rate) samples.
  static float duration_seconds(ClipId id);
  static std::vector<float> synthesize(ClipId id, int sample_rate);
};

}  // namespace sky
