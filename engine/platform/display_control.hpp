#pragma once
// The window as a settings panel changes it: fullscreen or windowed, the size (from the sizes
// the display offers), vsync, a frame-rate cap and the frame-rate readout. Each call acts at
// once; keeping the choice for the next start is the caller's (the store). Headless runs get a
// stand-in that only remembers what it was asked.
#include <vector>

#include <glm/vec2.hpp>

namespace sky {

class DisplayControl {
 public:
  virtual ~DisplayControl() = default;
  // Sizes the window may take, largest first, each once; never empty.
  virtual std::vector<glm::ivec2> window_sizes() const = 0;
  virtual bool fullscreen() const = 0;
  // Fullscreen at `size` (the display's own mode when it offers that size, else the desktop's);
  // windowed at `size`. A size of 0x0 keeps the current one.
  virtual void set_mode(bool fullscreen, glm::ivec2 size) = 0;
  virtual glm::ivec2 size() const = 0;
  // False when the driver refuses vsync (the game runs without it).
  virtual bool set_vsync(bool on) = 0;
  virtual bool vsync() const = 0;
  // Frames per second at most: > 0 a cap, 0 none, < 0 the display's own rate.
  virtual void set_frame_cap(int per_second) = 0;
  virtual int frame_cap() const = 0;
  virtual void set_fps_readout(bool on) = 0;
  virtual bool fps_readout() const = 0;
};

}  // namespace sky
