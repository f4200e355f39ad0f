/*
 * Paints the registered pictures into a CPU-side grid of square cells and maps a handle to texture
 * coordinates in it, using the row and cell counts left by the last refresh().
 */
#include "backends/sdl_gl/sprite_atlas.hpp"

#include <algorithm>
#include <cstring>

namespace sky {

std::vector<std::uint8_t> SpriteAtlas::refresh() {
  const int cells = SpriteRegistry::count() + 1;
  if (cells == cells_) return {};
  // Rounded up to whole rows: 8 pictures plus the white cell make 9 cells, so 2 rows and a height
  // of 256.
  rows_ = (cells + kColumns - 1) / kColumns;
  cells_ = cells;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(height()) * 4, 0);
  for (int s = 0; s < cells; ++s) {
    const int cx = (s % kColumns) * kCell, cy = (s / kColumns) * kCell;
    const std::vector<std::uint8_t> cell =
        s == 0 ? std::vector<std::uint8_t>(static_cast<std::size_t>(kCell) * kCell * 4, 255)
               : SpriteRegistry::paint(SpriteHandle{static_cast<std::uint16_t>(s)}, kCell);
    for (int y = 0; y < kCell; ++y)
      std::memcpy(&pixels[(static_cast<std::size_t>(cy + y) * kWidth + static_cast<std::size_t>(cx)) * 4],
                  &cell[static_cast<std::size_t>(y) * kCell * 4], static_cast<std::size_t>(kCell) * 4);
  }
  return pixels;
}

void SpriteAtlas::uv_rect(SpriteHandle sprite, glm::vec2& uv0, glm::vec2& uv1) const {
  int s = sprite.index;
  // A picture registered since the last refresh() has no cell yet and shows white until then.
  if (s >= cells_) s = 0;
  const float w = static_cast<float>(kWidth), h = static_cast<float>(height());
  const float cx = static_cast<float>((s % kColumns) * kCell), cy = static_cast<float>((s / kColumns) * kCell);
  if (s == 0) {
    // The middle of the white cell, away from any filtering at its border.
    uv0 = uv1 = glm::vec2((cx + kCell * 0.5f) / w, (cy + kCell * 0.5f) / h);
    return;
  }
  // Half a texel inside the cell, so linear filtering at full size does not mix in the neighbour.
  uv0 = {(cx + 0.5f) / w, (cy + 0.5f) / h};
  uv1 = {(cx + kCell - 0.5f) / w, (cy + kCell - 0.5f) / h};
}

}  // namespace sky
