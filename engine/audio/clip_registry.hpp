#pragma once
// Every sound, registered by the game at set-up under a unique name: its length, whether it loops
// and how to synthesise it at a sample rate (mono floats in [-1, 1]; a looping clip joins end to
// start without a click). Audio sources name their clip; an unknown name plays nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip_stream.hpp"
#include "engine/content/content_handle.hpp"

namespace sky {

using ClipHandle = ContentHandle<struct ClipTag>;

struct ClipDesc {
  float seconds = 0;  // the synthesised clip has round(seconds * rate) samples
  bool loops = false;
  std::function<std::vector<float>(int sample_rate)> synthesize;
  // Optional, for long clips: the same samples made as they play (see ClipStream).
  std::function<std::unique_ptr<ClipStream>(int sample_rate)> stream;
};

class ClipRegistry {
 public:
  // A name already taken keeps its first clip and returns that handle.
  static ClipHandle add(std::string name, ClipDesc clip);
  // None for an empty or unknown name.
  static ClipHandle find(std::string_view name);
  static std::string_view name(ClipHandle clip);
  // 0 for none or an unknown handle.
  static float duration_seconds(ClipHandle clip);
  static bool loops(ClipHandle clip);
  // Empty for none or an unknown handle.
  static std::vector<float> synthesize(ClipHandle clip, int sample_rate);
  // Null for a clip made whole, none or an unknown handle.
  static std::unique_ptr<ClipStream> stream(ClipHandle clip, int sample_rate);
  // Handles 1..count() are valid; grows as clips are added, never shrinks.
  static int count();
};

}  // namespace sky
