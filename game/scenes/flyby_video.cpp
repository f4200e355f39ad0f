/*
 * Puts a video player, a frame clearer and two pictures, a sun and a jet, on one node, then gives
 * the pictures' rectangles and the end points to a VideoFlyby on that node. The jet starts at
 * `from`, already turned towards `to`. The loading screen uses the returned player to set its
 * length and a finish listener.
 */
#include "game/scenes/flyby_video.hpp"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/video_player.hpp"
#include "game/scene_flow/manage_frame.hpp"
#include "game/scene_flow/video_flyby.hpp"
#include "game/scenes/ui_builder.hpp"

namespace sky {

// UI y grows downward, so the angle takes from.y - to.y: {-720, -275} to {720, -285} climbs 10
// over 1440, about 0.4 degrees, which turns the jet to about 89.6.
VideoPlayer& build_flyby_video(UiBuilder& ui, GameObject& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 from,
                               glm::vec2 to, float crossing_seconds) {
  GameObject& video = ui.node("FlybyVideo", &parent, anchor, {0, 0}, size);
  auto& player = video.add<VideoPlayer>();
  player.clip = "flyby";
  video.add<MANAGEfRAME>();
  Image& sun = ui.image("Sun", &video, {0.8f, 0.3f}, {0, 0}, {300, 300}, "soft_circle", {1.0f, 0.8f, 0.45f, 0.55f});
  sun.raycast_target = false;
  Image& jet = ui.image("Jet", &video, {0.5f, 0.5f}, from, {220, 220}, "jet_icon", kWhite);
  jet.raycast_target = false;
  // The icon points up; turned to the line of flight.
  jet.rotation_degrees = 90 - glm::degrees(std::atan2(from.y - to.y, to.x - from.x));
  auto& flyby = video.add<VideoFlyby>();
  flyby.aircraft = jet.game_object().get<UiRect>();
  flyby.sun = sun.game_object().get<UiRect>();
  flyby.from = from;
  flyby.to = to;
  flyby.crossing_seconds = crossing_seconds;
  return player;
}

}  // namespace sky
