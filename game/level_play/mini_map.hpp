#pragma once
// The radar in the corner of the HUD: the player's aircraft in the middle pointing up, every live
// enemy as a red dot where it lies relative to the player's heading, pinned to the rim when it is
// beyond the radar's range. Destroyed enemies simply stop being drawn.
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
  std::vector<Image*> dots;  // made as needed under this object

  static void bind(Binder<MiniMap>& b);
  void on_late_update() override;

  // Where a point `offset` metres to the right (x) and ahead (y) lands on a radar of radius
  // `radius` canvas units (+y down on the canvas), clamped to the rim.
  static glm::vec2 to_radar(glm::vec2 offset, float range, float radius);
};

}  // namespace sky
