#pragma once
// The names of the touch-control layer's axes and buttons, written once. Devices (keyboard,
// mouse, gamepad, touch, scenario scripts) feed the layer under these names and behaviours read
// it by them.
namespace sky::input_names {

// Axes, -1 to 1.
inline constexpr const char kMouseX[] = "Mouse X";        // the steering stick, sideways
inline constexpr const char kMouseY[] = "Mouse Y";        // the steering stick, forward and back
inline constexpr const char kHorizontal[] = "Horizontal";  // turning a showcased aircraft

// Buttons.
inline constexpr const char kFire1[] = "Fire1";  // missiles
inline constexpr const char kFire4[] = "Fire4";  // the gun
inline constexpr const char kRoll[] = "Roll";    // the dodge

}  // namespace sky::input_names
