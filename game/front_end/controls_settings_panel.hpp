#pragma once
// The settings' CONTROLS panel: every action with its keys and gamepad buttons; pressing one
// listens for the next key or button (Esc cancels), a press another action already uses swaps
// the two, and every change is in force and kept at once. Invert pitch, the gamepad dead zone
// and a reset to the standard controls sit below.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/input/control_bindings.hpp"

namespace sky {

class Text;
class ControlSettings;

class ControlsSettingsPanel : public Behaviour {
 public:
  static constexpr const char* kClassName = "ControlsSettingsPanel";

  struct Action {
    const char* name;   // as input.json names it
    const char* label;  // as the panel shows it
  };
  // Every action, in the panel's order: flying first, then the menus.
  static const std::vector<Action>& actions();
  // "a" -> "A", "rightshoulder" -> "RB", "dpup" -> "D-UP".
  static std::string pad_button_label(const std::string& name);

  struct Row {
    std::string action;
    Ref<Text> keys, pad;  // the captions of the row's two buttons
  };
  std::vector<Row> rows;
  Ref<Text> status, invertText, deadZoneText;

  static void bind(Binder<ControlsSettingsPanel>& b);

  void listen_key(std::string action);
  void listen_pad(std::string action);
  // A press while listening, as the window reports it: DEVICE is "key" or "pad".
  void press(std::string device, std::string name);
  void cancel_listen();
  void toggle_invert();
  void dead_zone_step(int direction);
  void reset_defaults();

  const ControlBindings& bindings() const { return bindings_; }
  bool listening() const { return listening_.has_value(); }

  void on_enable() override;
  void on_disable() override;
  void on_update() override;

 private:
  struct Listen {
    ControlDevice device;
    std::string action;
  };
  ControlSettings* settings() const;
  void listen(ControlDevice device, std::string action);
  void take(ControlDevice device, const std::string& name);
  void keep(const std::string& message);
  void refresh();
  static std::string label_of(const std::string& action);
  std::string shown(ControlDevice device, const std::string& action) const;

  ControlBindings bindings_;
  std::optional<Listen> listening_;
  std::string message_;
};

}  // namespace sky
