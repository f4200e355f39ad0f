#pragma once
// Keyboard, mouse, gamepad and touch for the touch-control layer: keys and gamepad steer the
// stick axes and hold the fire and dodge buttons; the mouse and fingers use the on-screen
// controls as on a phone; shortcut actions press the HUD's buttons (pause, camera, throttle).
// It is also where the settings panel reads, rebinds and keeps the controls (input.json).
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <glm/vec2.hpp>

#include "backends/sdl_gl/input_settings.hpp"
#include "engine/input/control_settings.hpp"
#include "engine/input/input_device.hpp"
#include "engine/input/key_stick_ramp.hpp"
#include "engine/ui/ui_pointer_router.hpp"

union SDL_Event;
struct _SDL_GameController;

namespace sky {

class World;
class InputField;

class SdlDesktopInput final : public InputDevice, public ControlSettings {
 public:
  // `file` is where applied settings are kept; empty keeps them for this run only.
  SdlDesktopInput(World& world, InputSettings settings, std::filesystem::path file = {});
  ~SdlDesktopInput() override;

  // One SDL event; `window` is the window size in its own units, `canvas` the canvas size.
  void handle_event(const SDL_Event& e, glm::ivec2 window, glm::vec2 canvas);
  // Once per frame before the world's frame: eases the keyboard stick, reads the gamepad.
  void poll(float real_dt) override;

  // App-level requests raised by keys (taken once).
  bool take(const std::string& request);
  const InputSettings& settings() const { return settings_; }

  ControlBindings current() const override { return settings_.bindings(); }
  ControlBindings defaults() const override { return InputSettings::defaults().bindings(); }
  bool apply(const ControlBindings& bindings) override;
  void begin_capture() override;
  void end_capture() override;
  std::optional<CapturedInput> take_captured() override;

 private:
  void on_key(int keycode, bool down, bool repeat, unsigned short mods);
  // A key ("k<code>") or pad button ("p<name>") went down or up: its actions follow, each held
  // while any of its inputs is.
  void on_source(const std::string& source, const std::vector<std::string>& actions, bool down);
  void on_pad(const std::string& button, bool down);
  bool counts_as_press(int keycode) const;
  void on_action(const std::string& action, bool down);
  void map_inputs();
  bool capture(ControlDevice device, const std::string& name);
  void open_controller(int index);
  InputField* focused_field() const;
  glm::vec2 to_canvas(glm::vec2 window_pos, glm::ivec2 window, glm::vec2 canvas) const;

  World& world_;
  InputSettings settings_;
  UiPointerRouter router_;
  std::filesystem::path file_;
  std::map<int, std::vector<std::string>> key_actions_;  // SDL keycode -> actions (flight and menu)
  std::map<std::string, std::vector<std::string>> pad_actions_;  // pad button name -> actions
  std::set<std::string> down_sources_;      // keys and pad buttons down now
  std::map<std::string, int> holds_;        // action -> how many of its inputs are down
  std::set<std::string> held_;              // actions held by keys or gamepad
  std::set<std::string> triggers_down_;     // "lefttrigger", "righttrigger" past their threshold
  bool capturing_ = false;
  std::optional<CapturedInput> captured_;
  std::set<std::string> requests_;
  KeyStickRamp key_stick_;
  bool key_stick_active_ = false;
  _SDL_GameController* pad_ = nullptr;
  bool pad_stick_active_ = false;
};

}  // namespace sky
