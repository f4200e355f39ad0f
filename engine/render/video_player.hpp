#pragma once
// A video on an object: the frames it plays are drawn into its own render target, which keeps
// the last frame shown until it is released. Our videos are generated picture sequences drawn
// by the game's own behaviours from `play_time`; the player tracks playback, its end and that
// target.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/time.hpp"

namespace sky {

class VideoPlayer : public Behaviour {
 public:
  static constexpr const char* kClassName = "VideoPlayer";
  std::string clip;  // the picture sequence played
  float frame_rate = 30;
  float length_seconds = 0;  // 0: plays on without end
  bool looping = false;
  // Heard once each time playback reaches the end ("loop point reached").
  std::vector<std::function<void()>> on_finished;

  // The frame the target holds (-1: released, nothing to show).
  int target_frame() const { return target_frame_; }
  double play_time() const { return play_time_; }
  int releases() const { return releases_; }
  void release_render_target() {
    target_frame_ = -1;
    ++releases_;
  }

  void on_update() override {
    if (finished_) return;
    play_time_ += time().delta_time();
    if (length_seconds > 0 && play_time_ >= length_seconds) {
      if (looping) {
        play_time_ -= length_seconds;
      } else {
        play_time_ = length_seconds;
        finished_ = true;
      }
      const auto listeners = on_finished;  // a listener may hide this very object
      for (const auto& fn : listeners)
        if (fn) fn();
    }
    target_frame_ = static_cast<int>(play_time_ * frame_rate);
  }
  void on_disable() override {
    play_time_ = 0;
    finished_ = false;
  }

 private:
  double play_time_ = 0;
  int target_frame_ = -1;
  int releases_ = 0;
  bool finished_ = false;
};

}  // namespace sky
