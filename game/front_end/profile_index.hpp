#pragma once
// Profile choices are stored as indices into the scene's picture lists. A stored index outside
// the list (an older game with more pictures, a hand-edited store) shows entry 0 and says so
// once; the stored value itself is left for the player to change.
#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/utf8_text.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

inline int profile_index(const PreferenceStore& s, const IntKey& key, size_t count) {
  const int v = key.get(s);
  if (v >= 0 && static_cast<size_t>(v) < count) return v;
  if (count > 0)
    Log::once(std::string("profile-index-") + key.name,
              std::string("stored \"") + key.name + "\" " + std::to_string(v) + " has no picture: showing the first");
  return 0;
}

// A stored pilot or character name as its label shows it: well-formed and printable, and no
// more letters than the name entries take (16), which the label's fitting draws in full. A
// longer stored name (a hand-edited store) ends in an ellipsis rather than spilling across the
// screen or shrinking out of sight.
inline constexpr size_t kShownNameLetters = 16;
inline std::string shown_name(const std::string& stored) { return utf8::shown_text(stored, kShownNameLetters); }

// The squadron flag at `index` in `img`: its picture (drawn in white) tinted with its colour;
// without a colour for it, white.
inline void show_flag(Image& img, const std::vector<std::string>& sprites, const std::vector<glm::vec4>& colours,
                      int index) {
  img.sprite = index >= 0 && static_cast<size_t>(index) < sprites.size() ? sprites[static_cast<size_t>(index)] : std::string();
  img.color = index >= 0 && static_cast<size_t>(index) < colours.size() ? colours[static_cast<size_t>(index)] : glm::vec4(1);
}

}  // namespace sky
