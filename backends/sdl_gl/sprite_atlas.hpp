#pragma once
// The generated UI pictures, drawn once from signed-distance shapes into an RGBA atlas: white
// shapes (a lighter and a darker tone for detail) on transparent ground, tinted when drawn.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/sprite_id.hpp"

namespace sky {

class SpriteAtlas {
 public:
  static constexpr int kCell = 128;  // pixels per sprite
  static constexpr int kColumns = 8;
  static constexpr int kRows = (kSpriteCount + kColumns - 1) / kColumns;
  static constexpr int kWidth = kCell * kColumns;
  static constexpr int kHeight = kCell * kRows;

  SpriteAtlas();

  // Atlas rectangle of a sprite; None maps to a plain white texel.
  void uv_rect(SpriteId id, glm::vec2& uv0, glm::vec2& uv1) const;
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }  // RGBA, row 0 at the top

 private:
  std::vector<std::uint8_t> pixels_;
};

}  // namespace sky
