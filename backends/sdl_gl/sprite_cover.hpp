#pragma once
// Which parts of each atlas picture are see-through: the HUD draws a large picture as the few
// rectangles that hold something visible, so the clear middle of a ring or the corners of a disc
// cost no pixels. A software rasteriser shades every pixel of a quad, even those it then throws
// away; the parts left out would have been discarded anyway, so the picture is the same.
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace sky {

class SpriteCover {
 public:
  static constexpr int kGrid = 16;  // cells per side of a picture
  // Texels around a cell that must be clear too: drawn at least kMinSidePx wide, a picture reads
  // at most the first two mipmap levels, whose filtering reaches no farther than this.
  static constexpr int kMargin = 4;
  static constexpr float kMinSidePx = 96.0f;
  // Sides, in pixels, between which a picture is read from its second level alone with coarse
  // mipmaps (a level of detail of 0.6 to 1.4): that level's filtering reaches no farther than
  // kMargin either.
  static constexpr float kSecondLevelPx[2] = {49.0f, 83.0f};
  // A picture read from its full-size level alone (drawn about its own size or larger, through a
  // sampler without mipmaps) reaches no farther than the next texel: its parts can hug what is
  // visible on a finer grid.
  static constexpr int kFineGrid = 32;
  static constexpr int kFineMargin = 1;

  // Works out every picture's parts from the atlas's RGBA pixels (row 0 at the top) as they are
  // uploaded; what it knew before is forgotten.
  void learn(const std::vector<std::uint8_t>& atlas_pixels, int atlas_height);
  // The parts of picture `index` worth drawing, as (x0, y0, x1, y1) fractions of the picture
  // (y down); the whole picture when nothing can be left out or the picture is not known.
  const std::vector<glm::vec4>& parts(int index) const;
  // The same for a picture read from its full-size level only.
  const std::vector<glm::vec4>& fine_parts(int index) const;
  static const std::vector<glm::vec4>& whole();

  // What a software rasteriser pays for `parts` of a picture drawn `w` x `h` pixels, in pixels:
  // each quad's area, plus the blocks along its edges and its diagonal that are shaded twice or
  // in part. Beyond a few parts, a small picture costs less drawn whole.
  static float cost_px(const std::vector<glm::vec4>& parts, float w, float h);

 private:
  std::vector<std::vector<glm::vec4>> parts_;       // by picture index
  std::vector<std::vector<glm::vec4>> fine_parts_;  // the same on the fine grid
};

}  // namespace sky
