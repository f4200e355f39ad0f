#pragma once
// The start-up screens' video: a jet crossing under a soft sun, its picture cleared whenever it
// is shown or hidden. Returns the player, for its length and end.
#include <glm/vec2.hpp>

namespace sky {

class GameObject;
class UiBuilder;
class VideoPlayer;

VideoPlayer& build_flyby_video(UiBuilder& ui, GameObject& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 from,
                               glm::vec2 to, float crossing_seconds);

}  // namespace sky
