#pragma once
// A long clip made as it plays instead of held whole: any run of its samples, on demand. The
// mixer asks for a few thousand samples at a time, so the game keeps no copy of its 16 s music
// loop (1.4 MiB as 16-bit samples).
#include <cstddef>

namespace sky {

class ClipStream {
 public:
  virtual ~ClipStream() = default;
  // Samples in the clip.
  virtual std::size_t size() const = 0;
  // Writes samples [first, first + count) of the clip, mono floats in [-1, 1]; the run lies
  // inside the clip. The same samples whatever runs they are asked in.
  virtual void render(std::size_t first, float* out, std::size_t count) const = 0;
};

}  // namespace sky
