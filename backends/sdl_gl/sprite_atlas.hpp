#pragma once
// The registered UI pictures packed into one RGBA atlas, a square cell each in handle order; cell 0
// is plain white, so untextured rectangles sample the same texture. Pictures registered after the
// atlas was made join it at the next refresh().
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

  SpriteAtlas();

  // Paints the pictures registered since the last call; true when the pixels changed.
  bool refresh();

  int height() const { return rows_ * kCell; }
  // Atlas rectangle of a picture; none and unknown handles map to a plain white texel.
  void uv_rect(SpriteHandle sprite, glm::vec2& uv0, glm::vec2& uv1) const;
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }  // RGBA, row 0 at the top

 private:
  std::vector<std::uint8_t> pixels_;
  int rows_ = 0;
  int cells_ = 0;  // cells painted, the white one included
};

}  // namespace sky
