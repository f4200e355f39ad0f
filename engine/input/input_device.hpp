#pragma once
// A device that feeds the touch-control layer (keyboard, mouse, pads, touch): the frame driver
// polls it once at the start of every frame. Scripts set the layer directly instead.
namespace sky {

class InputDevice {
 public:
  virtual ~InputDevice() = default;
  // Moves what the device holds into the input layer; `real_dt` eases keyboard sticks.
  virtual void poll(float real_dt) = 0;
};

}  // namespace sky
