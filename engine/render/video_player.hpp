#pragma once
// A video on an object: the frames it plays are drawn into its own render target, which keeps
// the last frame shown until it is released. Our videos are generated picture sequences, so
// the player only tracks playback and that target; the renderer draws what it holds.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/time.hpp"

namespace sky {

class VideoPlayer : public Behaviour {
 public:
  static constexpr const char* kClassName = "VideoPlayer";
  std::string clip;  // the picture sequence played
  float frame_rate = 30;

  // The frame the target holds (-1: released, nothing to show).
  int target_frame() const { return target_frame_; }
  int releases() const { return releases_; }
  void release_render_target() {
    target_frame_ = -1;
    ++releases_;
  }

  void on_update() override {
    play_time_ += time().delta_time();
    target_frame_ = static_cast<int>(play_time_ * frame_rate);
  }
  void on_disable() override { play_time_ = 0; }

 private:
  double play_time_ = 0;
  int target_frame_ = -1;
  int releases_ = 0;
};

}  // namespace sky
