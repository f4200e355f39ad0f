/*
 * Settles the drawing thread count through the process environment, leaving a number already there
 * untouched.
 */
#include "backends/sdl_gl/software_raster_threads.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace sky {

std::optional<unsigned> SoftwareRasterThreads::limit(unsigned cores) {
  // A variable set to nothing still counts as set.
  if (std::getenv("LP_NUM_THREADS")) return std::nullopt;
  // 8 cores give 3, 2 give 2.
  const unsigned n = cores == 0 ? kMost : std::min(cores, kMost);  // 0: the count is unknown
  setenv("LP_NUM_THREADS", std::to_string(n).c_str(), 0);
  return n;
}

}  // namespace sky
