#include "backends/sdl_gl/ui_batcher.hpp"

namespace sky {
namespace {

bool same_clip(const std::optional<UiClip>& a, const std::optional<UiClip>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->position == b->position && a->size == b->size);
}

}  // namespace

void UiBatcher::clear() {
  pieces_.clear();
  groups_.clear();
  batches_.clear();
  ranges_.clear();
}

bool UiBatcher::overlaps(const Group& g, const Piece& p) const {
  // A canvas unit of margin: pixels on a shared edge, and rounding in the rasteriser, never let
  // two pieces that merely touch blend into each other in a different order.
  constexpr float kMargin = 1.0f;
  for (int i = g.head; i >= 0; i = pieces_[static_cast<std::size_t>(i)].next) {
    const Piece& q = pieces_[static_cast<std::size_t>(i)];
    if (p.lo.x < q.hi.x + kMargin && q.lo.x < p.hi.x + kMargin && p.lo.y < q.hi.y + kMargin &&
        q.lo.y < p.hi.y + kMargin)
      return true;
  }
  return false;
}

void UiBatcher::add(int variant, const std::optional<UiClip>& clip, std::size_t first, std::size_t count, glm::vec2 lo,
                    glm::vec2 hi) {
  if (count == 0) return;
  const int index = static_cast<int>(pieces_.size());
  pieces_.push_back({{first, count}, lo, hi, -1});
  const Piece& p = pieces_.back();
  // Walk back over the groups this piece could be drawn before, to the latest one it can join.
  // With none, it starts a group of its own as early as it may go: right after the last group it
  // overlaps. Later pieces of its kind that lie on top of that group can then still join it.
  std::size_t k = groups_.size();  // every group from k on has been passed
  bool join = false;
  for (std::size_t passed = 0; k > 0 && passed < kLookBack; ++passed, --k) {
    const Group& g = groups_[k - 1];
    if ((join = g.variant == variant && same_clip(g.clip, clip)) || overlaps(g, p)) break;
  }
  const std::size_t target = join ? k - 1 : k;
  if (!join) groups_.insert(groups_.begin() + static_cast<std::ptrdiff_t>(target), Group{variant, clip, -1, -1, 0});
  Group& g = groups_[target];
  if (g.tail >= 0)
    pieces_[static_cast<std::size_t>(g.tail)].next = index;
  else
    g.head = index;
  g.tail = index;
  g.count += count;
}

void UiBatcher::finish() {
  batches_.clear();
  ranges_.clear();
  std::size_t first = 0;
  for (const Group& g : groups_) {
    batches_.push_back({g.variant, g.clip, first, g.count});
    first += g.count;
    for (int i = g.head; i >= 0; i = pieces_[static_cast<std::size_t>(i)].next) {
      const Range& r = pieces_[static_cast<std::size_t>(i)].quads;
      // Pieces that follow each other in the source copy as one run.
      if (!ranges_.empty() && ranges_.back().first + ranges_.back().count == r.first)
        ranges_.back().count += r.count;
      else
        ranges_.push_back(r);
    }
  }
}

}  // namespace sky
