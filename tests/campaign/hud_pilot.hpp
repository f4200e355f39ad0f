#pragma once
// A pilot that flies from the HUD alone, the way a player does. It sees the brackets on enemies
// in view with their distance labels, the radar dots of the rest, the waypoint marker, the lock
// mark and the tutorial's fire prompt; it knows its own aircraft's attitude and place as a
// player knows them from the view. It never asks the world where an enemy is: a bracket's place
// on the screen and its distance give a point along the camera's ray, a radar dot gives a
// bearing and a flat distance. It works only the touch controls: the stick ("Mouse X",
// "Mouse Y"), the gun ("Fire4") and the missile ("Fire1").
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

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
  // Hands off the stick and the triggers.
  static void let_go(World& w);

  // What the HUD shows this frame (exposed for the pilot's own test).
  static std::vector<HudContact> read_contacts(World& w);

 private:
  std::optional<glm::vec3> tracked_;
  bool tracked_ground_ = false;
  std::optional<glm::vec3> last_seen_;  // its bracket's point the frame before
  float tracked_speed_ = 100;  // metres a second, smoothed, of the tracked contact
  bool extending_ = false;
  int waypoint_turn_ = 0;  // -1 left, 1 right while the waypoint marker is pinned behind
};

}  // namespace sky::test
