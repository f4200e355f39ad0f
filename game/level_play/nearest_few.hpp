#pragma once
// The few nearest of many contacts, for the HUD pieces that can only show so many apart (the
// edge arrows, the radar's parted dots): past that a crowd is drawn as it lies, and the cost of
// keeping marks apart stays that of the few.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace sky {

// `ranked` holds (distance, index) pairs; keeps the `most` nearest (the lower index first
// among equal distances), in no particular order.
inline void keep_nearest(std::vector<std::pair<float, size_t>>& ranked, size_t most) {
  if (ranked.size() <= most) return;
  std::nth_element(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(most), ranked.end());
  ranked.resize(most);
}

}  // namespace sky
