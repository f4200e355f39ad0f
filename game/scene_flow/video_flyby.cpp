/*
 * Derives both positions afresh from the video's play time and keeps no progress of its own, so
 * the picture follows the video wherever its time goes.
 */
#include "game/scene_flow/video_flyby.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/video_player.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {

void VideoFlyby::bind(Binder<VideoFlyby>& b) { b.field("crossing_seconds", &VideoFlyby::crossing_seconds); }

void VideoFlyby::on_late_update() {
  const VideoPlayer* video = game_object().get<VideoPlayer>();
  if (!video) return;
  const bool showing = video->target_frame() >= 0;
  if (aircraft) aircraft->game_object().set_active(showing);
  if (!showing) return;
  // At 2.5 s of 10, t is 0.25 and the eased s about 0.156, so x is near -179. A crossing time of 0
  // or less puts the aircraft at its end.
  const float t = crossing_seconds > 0 ? std::clamp(static_cast<float>(video->play_time()) / crossing_seconds, 0.0f, 1.0f) : 1.0f;
  // Eased, with a gentle bob so it reads as flying rather than sliding.
  const float s = t * t * (3 - 2 * t);
  if (aircraft) aircraft->position = from + (to - from) * s + glm::vec2(0, 6 * std::sin(t * 12.0f));
  if (sun) sun->position.y = -20 * t;
}

}  // namespace sky
