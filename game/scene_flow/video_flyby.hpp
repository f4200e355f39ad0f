#pragma once
// The picture sequence of the start-up videos: an aircraft crossing the sky under a drifting
// sun, drawn from the video's play time. Nothing shows while the video's picture is released.
#include <glm/vec2.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class UiRect;
class VideoPlayer;

class VideoFlyby : public Behaviour {
 public:
  static constexpr const char* kClassName = "VideoFlyby";
  UiRect* aircraft = nullptr;
  UiRect* sun = nullptr;
  glm::vec2 from{-260, 120}, to{260, -120};  // the aircraft's path, offsets in reference pixels
  float crossing_seconds = 10;

  static void bind(Binder<VideoFlyby>& b);
  void on_late_update() override;
};

}  // namespace sky
