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
  // and height (the 4x4 blocks its diagonal and its edges cross are shaded in full, some twice).
  constexpr float kEdgePx = 4.0f;
  float sum = 0.0f;
  for (const glm::vec4& p : parts) {
    const float pw = (p.z - p.x) * w, ph = (p.w - p.y) * h;
    sum += pw * ph + kEdgePx * (pw + ph);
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
  const auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x); };
  const int bw = width / kBlock, bh = height / kBlock;
  std::vector<bool> block(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh), false);
  // Texels with a visible texel within kFineMargin of them, across the whole atlas.
  std::vector<bool> near(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
  std::vector<bool> near_in_row(near.size(), false);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (px[at(x, y) * 4u + 3u] != 0) {
        block[static_cast<std::size_t>(y / kBlock) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(x / kBlock)] = true;
        for (int nx = std::max(0, x - kFineMargin); nx <= std::min(width - 1, x + kFineMargin); ++nx) near_in_row[at(nx, y)] = true;
      }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (near_in_row[at(x, y)])
        for (int ny = std::max(0, y - kFineMargin); ny <= std::min(height - 1, y + kFineMargin); ++ny) near[at(x, ny)] = true;

  // A cell is kept when a visible texel lies inside it or within the margin of it; the margin
  // may reach into the neighbouring pictures of the atlas, which the filtering reads at an edge.
  const int pictures = SpriteAtlas::kColumns * (height / SpriteAtlas::kCell);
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

    Cells fine(static_cast<std::size_t>(kFineGrid * kFineGrid), false);
    for (int y = 0; y < SpriteAtlas::kCell; ++y)
      for (int x = 0; x < SpriteAtlas::kCell; ++x)
        if (near[at(tx0 + x, ty0 + y)]) fine[static_cast<std::size_t>((y / kFineCellTexels) * kFineGrid + x / kFineCellTexels)] = true;
    // The texel just past the picture's right and bottom edges is read too (with no weight at
    // the edge itself, but the filtering fetches it): the edge cells keep what lies there.
    for (int i = 0; i < SpriteAtlas::kCell; ++i) {
      if (tx0 + SpriteAtlas::kCell < width && near[at(tx0 + SpriteAtlas::kCell, ty0 + i)])
        fine[static_cast<std::size_t>((i / kFineCellTexels) * kFineGrid + kFineGrid - 1)] = true;
      if (ty0 + SpriteAtlas::kCell < height && near[at(tx0 + i, ty0 + SpriteAtlas::kCell)])
        fine[static_cast<std::size_t>((kFineGrid - 1) * kFineGrid + i / kFineCellTexels)] = true;
    }
    fine_parts_[static_cast<std::size_t>(index)] = rectangles(fine, kFineGrid);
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
