#pragma once
// The registered UI pictures packed into one RGBA atlas, a square cell each in handle order; cell 0
// is plain white, so untextured rectangles sample the same texture. Pictures registered after the
// atlas was painted join it at the next refresh(), which paints the whole atlas again: the atlas
// keeps no copy of its pixels once they are uploaded (2.6 MiB for the game's pictures), and the
// game registers its pictures at start, so that happens about once.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/sprite_registry.hpp"

namespace sky {

class SpriteAtlas {
 public:
  static constexpr int kCell = 128;  // pixels per picture
  static constexpr int kColumns = 8;
  static constexpr int kWidth = kCell * kColumns;

  // Paints every picture when some were registered since the last call (always the first time):
  // the atlas's RGBA pixels, row 0 at the top, to upload; empty when nothing changed.
  std::vector<std::uint8_t> refresh();

  int height() const { return rows_ * kCell; }
  // Atlas rectangle of a picture; none and unknown handles map to a plain white texel.
  void uv_rect(SpriteHandle sprite, glm::vec2& uv0, glm::vec2& uv1) const;

 private:
  int rows_ = 0;
  int cells_ = 0;  // cells painted, the white one included
};

}  // namespace sky
