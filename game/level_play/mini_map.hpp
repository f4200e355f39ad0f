#pragma once
// The radar in the corner of the HUD: the player's aircraft in the middle pointing up, every live
// enemy as a red dot where it lies relative to the player's heading, pinned to the rim when it is
// beyond the radar's range. Destroyed enemies simply stop being drawn. Near contacts get more of
// the radar than far ones (the distance is drawn on a square-root scale), none is drawn over the
// player's arrow, and near dots that would overlap give way round their ring (their distance from the
// centre, the contact's range, stays true) so two contacts never read as one (the nearest four
// dozen, in a crowd bigger than the radar has room to part).
#include <cstddef>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class Image;

class MiniMap : public Behaviour {
 public:
  static constexpr const char* kClassName = "MiniMap";
  float range = 900;       // metres from the centre to the rim
  float dotSize = 10;      // canvas units
  float centreClear = 15;  // canvas units round the centre kept for the player's arrow
  // Contacts within this share of the range are parted when they overlap; farther ones are not.
  static constexpr float kPartedShare = 0.4f;
  // Of those, the nearest this many at most (about what that part of the radar has room for).
  static constexpr size_t kMostParted = 48;
  std::vector<Image*> dots;  // made as needed under this object

  static void bind(Binder<MiniMap>& b);
  void on_late_update() override;

  // Where a point `offset` metres to the right (x) and ahead (y) lands on a radar of radius
  // `radius` canvas units (+y down on the canvas), clamped to the rim and kept at least `clear`
  // from the centre (a contact right on the player shows just ahead of the arrow).
  static glm::vec2 to_radar(glm::vec2 offset, float range, float radius, float clear = 0);
  // The offset in metres a radar point stands for: the inverse of to_radar inside the rim.
  static glm::vec2 from_radar(glm::vec2 at, float range, float radius, float clear = 0);
  // Moves dots that overlap (closer than `spacing`) apart round the centre, each keeping its
  // distance from it (held between `clear` and `radius`).
  static void spread(std::vector<glm::vec2>& dots, float spacing, float radius, float clear);

 private:
  // Each frame's contacts on the radar and the near ones among them, reused frame to frame.
  std::vector<glm::vec2> places_, near_places_;
  std::vector<size_t> near_;
  std::vector<std::pair<float, size_t>> ranked_;  // (radar radius, index) of the near ones
};

}  // namespace sky
