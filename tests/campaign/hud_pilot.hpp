#pragma once
// A pilot that flies from the HUD alone, the way a player does. It sees the brackets on enemies
// in view with their distance labels, the radar dots of the rest, the waypoint marker, the lock
// mark and the tutorial's fire prompt; it knows its own aircraft's attitude and place as a
// player knows them from the view. It never asks the world where an enemy is: a bracket's place
// on the screen and its distance give a point along the camera's ray, a radar dot gives a
// bearing and a flat distance. It works only the touch controls: the stick ("Mouse X",
// "Mouse Y"), the gun ("Fire4"), the missile ("Fire1") and the throttle's speed-up button, held
// down with a finger of its own.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/ui_pointer_router.hpp"

namespace sky {
class World;
}

namespace sky::test {

// Something to fly at, as the HUD shows it.
struct HudContact {
  glm::vec3 at{0.0f};    // best guess of its place
  bool seen = false;     // bracketed on the screen (else a radar dot only)
  bool ground = false;   // an amber bracket: a target on the ground or the sea
  float distance = 0;    // metres from the player's aircraft
};

class HudPilot {
 public:
  // One frame of flying: reads the HUD, sets the stick and the triggers.
  void fly(World& w);
  // Hands off the stick, the triggers and the throttle.
  void let_go(World& w);

  // What the HUD shows this frame (exposed for the pilot's own test).
  static std::vector<HudContact> read_contacts(World& w);

 private:
  void hold_throttle(World& w, bool down);

  UiPointerRouter fingers_;
  bool throttle_held_ = false;
  glm::vec2 throttle_at_{0.0f};
  std::optional<glm::vec3> tracked_;
  bool tracked_ground_ = false;
  std::optional<glm::vec3> last_seen_;  // its bracket's point when last measured
  float seen_for_ = 0;                   // seconds since last_seen_
  float tracked_speed_ = 100;            // metres a second of the tracked contact
  bool extending_ = false;
  int waypoint_turn_ = 0;  // -1 left, 1 right while the waypoint marker is pinned behind
};

}  // namespace sky::test
