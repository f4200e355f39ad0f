#pragma once
// Where a HUD mark pinned to the screen may go: the free spot nearest to where it wants to be,
// inside the window and clear of the HUD's fixed pieces (radar, pause and camera buttons, the
// counters, coin and health boxes, the touch controls) and of the marks placed before it in the
// same frame. Each behaviour that places marks keeps one and starts it afresh every frame it
// places them; its lists keep their room from frame to frame.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object_ref.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {

class GameObject;

class HudKeepClear {
 public:
  // Canvas units kept between a mark and anything else.
  static constexpr float kGap = 4;

  HudKeepClear() = default;
  explicit HudKeepClear(glm::vec2 canvas) : canvas_(canvas) {}

  // Starts a frame's placing on a canvas of `canvas` units: nothing taken but the shown pieces
  // of each of `groups` (the scene's fixed HUD groups a behaviour keeps clear of).
  void start_frame(glm::vec2 canvas, const std::vector<Ref<GameObject>>& groups);
  // The shown pieces of `group` (each shown child that is not a full-window layer, with all its
  // shown descendants) are to be kept clear of.
  void avoid_pieces_of(const GameObject& group);
  void avoid(const Rect2& r) { taken_.push_back(r); }
  bool is_clear(const Rect2& r) const;

  // The centre for a mark that covers `box` when centred at `want`: the nearest centre at which
  // the box lies inside the window and clear of everything avoided. The box there is avoided by
  // the marks placed after it. With no free place at all the mark stays at `want`, kept inside
  // the window.
  glm::vec2 place(glm::vec2 want, const Rect2& box);
  // Where `place` would put it, leaving the box out of the way of later marks.
  glm::vec2 find(glm::vec2 want, const Rect2& box);

  // An object's rect grown by its shown descendants'.
  static Rect2 bounds(const GameObject& o);
  // Whether two rects share more than an edge.
  static bool overlaps(const Rect2& a, const Rect2& b);

 private:
  glm::vec2 canvas_{0.0f};
  std::vector<Rect2> taken_;
  std::vector<float> xs_, ys_;  // the centres tried in one widening pass of `place`
  std::vector<Rect2> in_reach_;  // what that pass's centres could run into
};

}  // namespace sky
