#include "backends/sdl_gl/sprite_cover.hpp"

#include <algorithm>
#include <array>

#include "backends/sdl_gl/sprite_atlas.hpp"

namespace sky {
namespace {

constexpr int kCellTexels = SpriteAtlas::kCell / SpriteCover::kGrid;
// The atlas is first reduced to blocks of this many texels a side that hold any visible texel;
// cell and margin are whole blocks, so a cell grown by the margin is a window of blocks.
constexpr int kBlock = SpriteCover::kMargin;
static_assert(kCellTexels % kBlock == 0 && SpriteAtlas::kCell % kBlock == 0);

using Cells = std::array<bool, SpriteCover::kGrid * SpriteCover::kGrid>;

// Runs of visible cells in each row; rows with the very same runs merge into one rectangle.
std::vector<glm::vec4> rectangles(const Cells& cells) {
  constexpr float g = SpriteCover::kGrid;
  if (std::all_of(cells.begin(), cells.end(), [](bool c) { return c; })) return SpriteCover::whole();
  auto runs_of = [&](int r) {
    std::vector<std::array<int, 2>> runs;
    for (int c = 0; c < SpriteCover::kGrid;) {
      if (!cells[static_cast<std::size_t>(r * SpriteCover::kGrid + c)]) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < SpriteCover::kGrid && cells[static_cast<std::size_t>(r * SpriteCover::kGrid + c)]) ++c;
      runs.push_back({start, c});
    }
    return runs;
  };
  std::vector<glm::vec4> out;
  std::vector<std::array<int, 2>> above;  // the runs of the rows since `top`
  int top = 0;
  for (int r = 0; r <= SpriteCover::kGrid; ++r) {
    const std::vector<std::array<int, 2>> runs = r < SpriteCover::kGrid ? runs_of(r) : std::vector<std::array<int, 2>>{};
    if (runs != above || r == SpriteCover::kGrid) {
      for (const auto& run : above) out.push_back({run[0] / g, top / g, run[1] / g, r / g});
      above = runs;
      top = r;
    }
  }
  return out;
}

}  // namespace

const std::vector<glm::vec4>& SpriteCover::whole() {
  static const std::vector<glm::vec4> all = {{0, 0, 1, 1}};
  return all;
}

void SpriteCover::learn(const std::vector<std::uint8_t>& px, int height) {
  parts_.clear();
  const int width = SpriteAtlas::kWidth;
  if (height <= 0 || height % SpriteAtlas::kCell != 0 ||
      px.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
    return;  // not an atlas this knows: every picture is drawn whole
  const int bw = width / kBlock, bh = height / kBlock;
  std::vector<bool> block(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh), false);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u + 3u] != 0)
        block[static_cast<std::size_t>(y / kBlock) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(x / kBlock)] = true;

  // A cell is kept when a visible texel lies inside it or within the margin of it; the margin
  // may reach into the neighbouring pictures of the atlas, which the filtering reads at an edge.
  const int pictures = SpriteAtlas::kColumns * (height / SpriteAtlas::kCell);
  parts_.resize(static_cast<std::size_t>(pictures));
  for (int index = 1; index < pictures; ++index) {  // 0 is the white cell of plain rectangles
    const int bx0 = (index % SpriteAtlas::kColumns) * SpriteAtlas::kCell / kBlock;
    const int by0 = (index / SpriteAtlas::kColumns) * SpriteAtlas::kCell / kBlock;
    constexpr int per_cell = kCellTexels / kBlock;
    Cells cells{};
    for (int r = 0; r < kGrid; ++r)
      for (int c = 0; c < kGrid; ++c) {
        bool any = false;
        for (int by = std::max(0, by0 + r * per_cell - 1); by < std::min(bh, by0 + (r + 1) * per_cell + 1) && !any; ++by)
          for (int bx = std::max(0, bx0 + c * per_cell - 1); bx < std::min(bw, bx0 + (c + 1) * per_cell + 1) && !any; ++bx)
            any = block[static_cast<std::size_t>(by) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(bx)];
        cells[static_cast<std::size_t>(r * kGrid + c)] = any;
      }
    parts_[static_cast<std::size_t>(index)] = rectangles(cells);
  }
}

const std::vector<glm::vec4>& SpriteCover::parts(int index) const {
  if (index <= 0 || static_cast<std::size_t>(index) >= parts_.size()) return whole();
  return parts_[static_cast<std::size_t>(index)];
}

}  // namespace sky
