#pragma once
// Mesa's software rasteriser starts one drawing thread per core. A frame paced at 60 a second
// gains nothing from more than a few: each extra thread is woken for every frame and takes its
// share of the tiles, so the same picture costs more CPU (at 1280x720 and 60 frames a second,
// level 1: 13.9 ms of CPU a frame on 15 threads against 10.8 on 3; level 9: 19.2 against 15.9;
// uncapped, level 1 runs at about 320 frames a second either way). Unless the
// player chose a number (LP_NUM_THREADS in the environment), it is held to a few before the
// window first reaches the driver (choosing its visual starts it); a GPU driver never reads it.
#include <optional>

namespace sky {

class SoftwareRasterThreads {
 public:
  static constexpr unsigned kMost = 3;  // on four cores, one is left for the game itself
  // Call before the video system opens a GL window. Returns the number chosen, or nothing when the
  // environment already names one.
  static std::optional<unsigned> limit(unsigned cores);
};

}  // namespace sky
