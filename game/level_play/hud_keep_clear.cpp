#include "game/level_play/hud_keep_clear.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"

namespace sky {
namespace {

bool shown(const GameObject& o) { return o.active_in_hierarchy() && !o.destroy_pending(); }

// Touching edges are clear; the gap is added by the caller.
bool overlap(const Rect2& a, const Rect2& b) {
  constexpr float e = 1e-3f;
  return a.min.x < b.max.x - e && b.min.x < a.max.x - e && a.min.y < b.max.y - e && b.min.y < a.max.y - e;
}

// Handing each child its parent's rect saves climbing back up the tree for every piece.
Rect2 bounds_in(const GameObject& o, const Rect2& parent) {
  const Rect2 own = o.get<UiRect>()->canvas_rect_in(parent);
  Rect2 r = own;
  for (GameObject* c : o.children()) {
    if (!shown(*c) || !c->get<UiRect>()) continue;
    const Rect2 b = bounds_in(*c, own);
    r.min = glm::min(r.min, b.min);
    r.max = glm::max(r.max, b.max);
  }
  return r;
}

}  // namespace

bool HudKeepClear::overlaps(const Rect2& a, const Rect2& b) { return overlap(a, b); }

Rect2 HudKeepClear::bounds(const GameObject& o) { return bounds_in(o, o.get<UiRect>()->parent_rect()); }

void HudKeepClear::start_frame(glm::vec2 canvas, const std::vector<Ref<GameObject>>& groups) {
  canvas_ = canvas;
  taken_.clear();
  for (const Ref<GameObject>& group : groups)
    if (group) avoid_pieces_of(*group);
}

void HudKeepClear::avoid_pieces_of(const GameObject& group) {
  const UiRect* g = group.get<UiRect>();
  if (!shown(group) || !g) return;
  const Rect2 area = g->canvas_rect();
  for (GameObject* c : group.children()) {
    const UiRect* r = c->get<UiRect>();
    if (r && !r->stretch && shown(*c)) avoid(bounds_in(*c, area));
  }
}

bool HudKeepClear::is_clear(const Rect2& r) const {
  const Rect2 grown{r.min - glm::vec2(kGap), r.max + glm::vec2(kGap)};
  return std::none_of(taken_.begin(), taken_.end(), [&](const Rect2& t) { return overlap(grown, t); });
}

glm::vec2 HudKeepClear::place(glm::vec2 want, const Rect2& box) {
  const glm::vec2 at = find(want, box);
  avoid(Rect2{box.min - want + at, box.max - want + at});
  return at;
}

glm::vec2 HudKeepClear::find(glm::vec2 want, const Rect2& box) {
  const glm::vec2 lo = box.min - want, hi = box.max - want;  // the box around its centre
  // Centres that keep the box inside the window (the middle when it is wider than the window).
  const glm::vec2 least = -lo, most = canvas_ - hi;
  const auto within = [&](int axis, float v) {
    return least[axis] <= most[axis] ? std::clamp(v, least[axis], most[axis]) : canvas_[axis] * 0.5f;
  };
  const glm::vec2 start{within(0, want.x), within(1, want.y)};
  const auto box_at = [&](glm::vec2 c) { return Rect2{c + lo, c + hi}; };

  glm::vec2 best = start;
  if (!is_clear(box_at(start))) {
    // The nearest free centre has each coordinate either where it wants to be or with the box
    // against an edge of something in the way (or of the window). Looked for within a reach
    // that doubles until a place is found: only what lies within reach can shape those places,
    // so the few pieces near the mark are all that is tried at first.
    const float whole = canvas_.x + canvas_.y;
    bool found = false;
    for (float reach = 64; !found; reach *= 2) {
      const bool everything = reach > whole;
      const Rect2 around{start + lo - glm::vec2(reach + kGap), start + hi + glm::vec2(reach + kGap)};
      xs_.assign({start.x, least.x, most.x});
      ys_.assign({start.y, least.y, most.y});
      // A box whose centre is within reach lies inside `around`, gap and all: only what is in
      // there can be in its way.
      in_reach_.clear();
      for (const Rect2& t : taken_) {
        if (!everything && !overlap(t, around)) continue;
        in_reach_.push_back(t);
        xs_.push_back(t.min.x - kGap - hi.x);
        xs_.push_back(t.max.x + kGap - lo.x);
        ys_.push_back(t.min.y - kGap - hi.y);
        ys_.push_back(t.max.y + kGap - lo.y);
      }
      // Whatever stood in the way of the last centre tried mostly stands in the way of the next.
      size_t last_in_way = 0;
      const auto clear_at = [&](glm::vec2 c) {
        const Rect2 grown{c + lo - glm::vec2(kGap), c + hi + glm::vec2(kGap)};
        if (last_in_way < in_reach_.size() && overlap(grown, in_reach_[last_in_way])) return false;
        for (size_t i = 0; i < in_reach_.size(); ++i)
          if (overlap(grown, in_reach_[i])) {
            last_in_way = i;
            return false;
          }
        return true;
      };
      float nearest = everything ? std::numeric_limits<float>::max() : reach;
      // A centre is never nearer than it is along either axis: those farther along one than the
      // nearest free centre so far are passed over without working out their distance.
      for (float x : xs_) {
        if (least.x <= most.x && (x < least.x || x > most.x)) continue;
        if (std::abs(x - start.x) > nearest) continue;
        for (float y : ys_) {
          if (least.y <= most.y && (y < least.y || y > most.y)) continue;
          if (std::abs(y - start.y) > nearest) continue;
          const glm::vec2 c{x, y};
          const float d = glm::distance(c, start);
          if (d <= nearest && clear_at(c)) {
            nearest = d;
            best = c;
            found = true;
          }
        }
      }
      if (everything) break;
    }
  }
  return best;
}

}  // namespace sky
