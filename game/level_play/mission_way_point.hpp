#pragma once
// The waypoint marker: keeps a HUD image over a world point, pinned to the screen edges when the
// point is off screen, with the distance to it in metres. The marker and its words are drawn
// whole inside the window and clear of the HUD's fixed pieces; the distance moves beside or over
// the marker where an enemy's bracket (which follows the world too) would be under it.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "game/level_play/hud_keep_clear.hpp"

namespace sky {

class Camera;
class Image;
class Text;

class MissionWayPoint : public Behaviour {
 public:
  static constexpr const char* kClassName = "MissionWayPoint";

  Ref<Image> img;
  Ref<GameObject> target;
  Ref<Text> Distance;
  // The player's aircraft; left empty in the scene, it follows the level setup's `Player`.
  Ref<GameObject> Player;
  glm::vec3 screenPosition{0};  // where the marker was put, in screen pixels (origin bottom-left)
  // The HUD groups whose shown pieces the marker and its words keep clear of (set in the scene);
  // the drawn marker moves the least it must, `screenPosition` stays the point it stands for.
  std::vector<Ref<GameObject>> keepClearOf;

  // Steps 1-4 of the marker rule, for a projected point `p`, the image's pixel size and the
  // screen size: returns the clamped screen position.
  static glm::vec2 place(glm::vec3 p, bool in_front, glm::vec2 image_pixels, glm::vec2 screen);
  // "153m" for 153.8.
  static std::string distance_text(float metres);

  static void bind(Binder<MissionWayPoint>& b);
  void on_update() override;

 private:
  void choose_distance_side(const Camera& cam, glm::vec2 canvas, glm::vec2 wanted);

  HudKeepClear room_;            // started afresh each frame
  std::vector<Rect2> brackets_;  // what the enemies' brackets cover this frame
  bool has_home_ = false;        // the distance's place in the scene (under the marker), once read
  glm::vec2 home_anchor_{0.0f}, home_position_{0.0f};
  int side_ = 0;  // where the distance stood last frame: 0 home, 1 right, 2 left, 3 over the caption
};

}  // namespace sky
