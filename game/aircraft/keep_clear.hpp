#pragma once
// Aircraft do not fly through one another. The enemy helicopters are moved by their transforms
// (no physics contact would stop them), so their pilots hold them at least this far from the
// player's aircraft, centre to centre: slid round it, never stopped, and no crash damage comes
// of it (crash damage stays for the ground, buildings and targets).
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace sky {

inline constexpr float kKeepClearMetres = 16;

inline glm::vec3 keep_clear(glm::vec3 at, glm::vec3 other, float radius = kKeepClearMetres) {
  glm::vec3 d = at - other;
  float len = glm::length(d);
  if (len >= radius) return at;
  if (len < 1e-4f) d = {0, 1, 0}, len = 1;  // right on top: go up
  return other + d / len * radius;
}

}  // namespace sky
