/*
 * Keeps display settings in plain fields, so a setter's effect shows at once through its getter
 * and no window is touched. A requested size is not checked against the offered list.
 */
#pragma once
// The display stand-in of headless runs and tests: a fixed list of sizes, and every setting
// remembered as asked.
#include "engine/platform/display_control.hpp"

namespace sky {

class MemoryDisplayControl final : public DisplayControl {
 public:
  std::vector<glm::ivec2> window_sizes() const override { return {{1920, 1080}, {1600, 900}, {1280, 720}}; }
  bool fullscreen() const override { return fullscreen_; }
  void set_mode(bool fullscreen, glm::ivec2 size) override {
    fullscreen_ = fullscreen;
    // A size with a zero or negative side keeps the previous one, so {0, 720} on a new object
    // leaves 1280x720; the mode still changes and the call still counts.
    if (size.x > 0 && size.y > 0) size_ = size;
    ++mode_changes_;
  }
  glm::ivec2 size() const override { return size_; }
  bool set_vsync(bool on) override {
    vsync_ = on;
    return true;
  }
  bool vsync() const override { return vsync_; }
  void set_frame_cap(int per_second) override { cap_ = per_second; }
  int frame_cap() const override { return cap_; }
  void set_fps_readout(bool on) override { fps_ = on; }
  bool fps_readout() const override { return fps_; }
  int mode_changes() const { return mode_changes_; }

 private:
  bool fullscreen_ = false;
  glm::ivec2 size_{1280, 720};
  bool vsync_ = true;
  int cap_ = -1;
  bool fps_ = false;
  int mode_changes_ = 0;
};

}  // namespace sky
