#pragma once
// Groups the HUD's pieces into as few draws as the picture allows. Each draw uses one program and
// one clip rectangle, so a list that alternates panels, pictures and texts would cost a draw per
// piece; but a piece may be drawn earlier than its place in the list as long as it overlaps none
// of the pieces it moves ahead of: where nothing overlaps, the order of blending does not matter,
// and the picture is the same to the bit.
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/render_list.hpp"

namespace sky {

class UiBatcher {
 public:
  struct Batch {
    int variant = 0;
    std::optional<UiClip> clip;
    std::size_t first = 0, count = 0;  // quads, in the order of ranges()
  };
  struct Range {
    std::size_t first = 0, count = 0;  // quads, as added
  };

  // How many batches back a piece may move: the HUD's pieces seldom pass more, and the search
  // stays short for long lists.
  static constexpr std::size_t kLookBack = 24;

  void clear();
  // A piece in list order: `count` quads from `first`, drawn with `variant` under `clip`, covering
  // no pixel outside the canvas rectangle from `lo` to `hi`.
  void add(int variant, const std::optional<UiClip>& clip, std::size_t first, std::size_t count, glm::vec2 lo,
           glm::vec2 hi);
  // Works out the draws; then batches() and ranges() describe them.
  void finish();

  const std::vector<Batch>& batches() const { return batches_; }
  // The pieces' quads in draw order: batch after batch, each batch's pieces in list order.
  const std::vector<Range>& ranges() const { return ranges_; }

 private:
  struct Piece {
    Range quads;
    glm::vec2 lo, hi;
    int next = -1;  // the next piece of the same batch
  };
  struct Group {
    int variant;
    std::optional<UiClip> clip;
    int head = -1, tail = -1;
    std::size_t count = 0;
  };
  bool overlaps(const Group& g, const Piece& p) const;

  std::vector<Piece> pieces_;
  std::vector<Group> groups_;
  std::vector<Batch> batches_;
  std::vector<Range> ranges_;
};

}  // namespace sky
