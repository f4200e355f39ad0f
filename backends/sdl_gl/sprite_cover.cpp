#include "backends/sdl_gl/sprite_cover.hpp"

#include <algorithm>
#include <array>

#include "backends/sdl_gl/sprite_atlas.hpp"

namespace sky {
namespace {

constexpr int kCellTexels = SpriteAtlas::kCell / SpriteCover::kGrid;
constexpr int kFineCellTexels = SpriteAtlas::kCell / SpriteCover::kFineGrid;
// The atlas is first reduced to blocks of this many texels a side that hold any visible texel;
// cell and margin are whole blocks, so a cell grown by the margin is a window of blocks.
constexpr int kBlock = SpriteCover::kMargin;
static_assert(kCellTexels % kBlock == 0 && SpriteAtlas::kCell % kBlock == 0);
static_assert(SpriteAtlas::kCell % SpriteCover::kFineGrid == 0);

// Visible cells of one picture, row after row, `grid` a side.
using Cells = std::vector<bool>;

// Runs of visible cells in each row; rows with the very same runs merge into one rectangle.
std::vector<glm::vec4> rectangles(const Cells& cells, int grid) {
  const float g = static_cast<float>(grid);
  if (std::all_of(cells.begin(), cells.end(), [](bool c) { return c; })) return SpriteCover::whole();
  auto runs_of = [&](int r) {
    std::vector<std::array<int, 2>> runs;
    for (int c = 0; c < grid;) {
      if (!cells[static_cast<std::size_t>(r * grid + c)]) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < grid && cells[static_cast<std::size_t>(r * grid + c)]) ++c;
      runs.push_back({start, c});
    }
    return runs;
  };
  std::vector<glm::vec4> out;
  std::vector<std::array<int, 2>> above;  // the runs of the rows since `top`
  int top = 0;
  for (int r = 0; r <= grid; ++r) {
    const std::vector<std::array<int, 2>> runs = r < grid ? runs_of(r) : std::vector<std::array<int, 2>>{};
    if (runs != above || r == grid) {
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

float SpriteCover::cost_px(const std::vector<glm::vec4>& parts, float w, float h) {
  // Measured on llvmpipe: a quad costs its area plus about four pixels for each pixel of its width
  // and height (the 4x4 blocks its diagonal and its edges cross are shaded in full, some twice),
  // and its two triangles' setup about as much as 200 pixels more.
  constexpr float kEdgePx = 4.0f;
  constexpr float kQuadPx = 200.0f;
  float sum = 0.0f;
  for (const glm::vec4& p : parts) {
    const float pw = (p.z - p.x) * w, ph = (p.w - p.y) * h;
    sum += pw * ph + kEdgePx * (pw + ph) + kQuadPx;
  }
  return sum;
}

void SpriteCover::learn(const std::vector<std::uint8_t>& px, int height) {
  parts_.clear();
  fine_parts_.clear();
  const int width = SpriteAtlas::kWidth;
  if (height <= 0 || height % SpriteAtlas::kCell != 0 ||
      px.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
    return;  // not an atlas this knows: every picture is drawn whole
  const int bw = width / kBlock, bh = height / kBlock;
  std::vector<bool> block(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh), false);
  const int pictures = SpriteAtlas::kColumns * (height / SpriteAtlas::kCell);
  // The fine cells: read through bilinear filtering of the full-size level, a fine cell reaches
  // from one texel before its own to one past them (its first texel, at a picture's left or top
  // edge, reads nothing before it; its last, at the right or bottom edge, reads the next
  // picture's first, local texel 128 here). Each row of each picture gathers the fine columns
  // its visible texels reach, as bits; a fine cell is kept when a row it reaches has its bit.
  static_assert(kFineGrid <= 32);
  constexpr int kRows = SpriteAtlas::kCell + 1;
  const auto first_cell = [](int l) { return l < kFineMargin ? 0 : (l - kFineMargin) / kFineCellTexels; };
  const auto last_cell = [](int l) { return std::min(kFineGrid - 1, (l + kFineMargin) / kFineCellTexels); };
  std::array<std::uint32_t, kRows> reached_by{};  // the fine columns local texel l reaches
  for (int l = 0; l < kRows; ++l)
    for (int c = first_cell(l); c <= last_cell(l); ++c) reached_by[static_cast<std::size_t>(l)] |= 1u << c;
  std::vector<std::uint32_t> row_reach(static_cast<std::size_t>(pictures) * kRows, 0);
  const auto reach = [&](int picture, int lx, int ly) {
    row_reach[static_cast<std::size_t>(picture) * kRows + static_cast<std::size_t>(ly)] |= reached_by[static_cast<std::size_t>(lx)];
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u + 3u] == 0) continue;
      block[static_cast<std::size_t>(y / kBlock) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(x / kBlock)] = true;
      const int col = x / SpriteAtlas::kCell, row = y / SpriteAtlas::kCell;
      const int lx = x % SpriteAtlas::kCell, ly = y % SpriteAtlas::kCell;
      const int picture = row * SpriteAtlas::kColumns + col;
      reach(picture, lx, ly);
      // A picture's first column and row are read by the last cells of the one before.
      if (lx == 0 && col > 0) reach(picture - 1, SpriteAtlas::kCell, ly);
      if (ly == 0 && row > 0) reach(picture - SpriteAtlas::kColumns, lx, SpriteAtlas::kCell);
      if (lx == 0 && ly == 0 && col > 0 && row > 0) reach(picture - SpriteAtlas::kColumns - 1, SpriteAtlas::kCell, SpriteAtlas::kCell);
    }

  // A cell is kept when a visible texel lies inside it or within the margin of it; the margin
  // may reach into the neighbouring pictures of the atlas, which the filtering reads at an edge.
  parts_.resize(static_cast<std::size_t>(pictures));
  fine_parts_.resize(static_cast<std::size_t>(pictures));
  for (int index = 1; index < pictures; ++index) {  // 0 is the white cell of plain rectangles
    const int tx0 = (index % SpriteAtlas::kColumns) * SpriteAtlas::kCell;
    const int ty0 = (index / SpriteAtlas::kColumns) * SpriteAtlas::kCell;
    const int bx0 = tx0 / kBlock, by0 = ty0 / kBlock;
    constexpr int per_cell = kCellTexels / kBlock;
    Cells cells(static_cast<std::size_t>(kGrid * kGrid), false);
    for (int r = 0; r < kGrid; ++r)
      for (int c = 0; c < kGrid; ++c) {
        bool any = false;
        for (int by = std::max(0, by0 + r * per_cell - 1); by < std::min(bh, by0 + (r + 1) * per_cell + 1) && !any; ++by)
          for (int bx = std::max(0, bx0 + c * per_cell - 1); bx < std::min(bw, bx0 + (c + 1) * per_cell + 1) && !any; ++bx)
            any = block[static_cast<std::size_t>(by) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(bx)];
        cells[static_cast<std::size_t>(r * kGrid + c)] = any;
      }
    parts_[static_cast<std::size_t>(index)] = rectangles(cells, kGrid);

    Cells fine_cells(static_cast<std::size_t>(kFineGrid * kFineGrid), false);
    for (int r = 0; r < kFineGrid; ++r) {
      std::uint32_t columns = 0;
      for (int ly = std::max(0, r * kFineCellTexels - kFineMargin); ly <= std::min(kRows - 1, (r + 1) * kFineCellTexels - 1 + kFineMargin); ++ly)
        columns |= row_reach[static_cast<std::size_t>(index) * kRows + static_cast<std::size_t>(ly)];
      for (int c = 0; c < kFineGrid; ++c) fine_cells[static_cast<std::size_t>(r * kFineGrid + c)] = (columns >> c) & 1u;
    }
    fine_parts_[static_cast<std::size_t>(index)] = rectangles(fine_cells, kFineGrid);
  }
}

const std::vector<glm::vec4>& SpriteCover::parts(int index) const {
  if (index <= 0 || static_cast<std::size_t>(index) >= parts_.size()) return whole();
  return parts_[static_cast<std::size_t>(index)];
}

const std::vector<glm::vec4>& SpriteCover::fine_parts(int index) const {
  if (index <= 0 || static_cast<std::size_t>(index) >= fine_parts_.size()) return whole();
  return fine_parts_[static_cast<std::size_t>(index)];
}

}  // namespace sky
