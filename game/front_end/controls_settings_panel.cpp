/*
 * Edits a working copy of the controls, bindings_, taken from ControlSettings each time the panel
 * opens. A row's button starts listening; the next input arrives either through on_update, which
 * polls the capture, or through press(), and both end in take(), which rebinds the copy. keep()
 * hands a changed copy back to ControlSettings and sets the message, and refresh() redraws every
 * caption from the copy, so it has to come after both.
 */
#include "game/front_end/controls_settings_panel.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/ui/text.hpp"

namespace sky {
namespace {
std::string upper(std::string s) {
  // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
  // hence the cast to unsigned char first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
constexpr float kDeadZoneStep = 0.05f;
}  // namespace

// This list also decides which names listen() accepts and which keys_ and pad_ fields bind()
// creates, so a new action has to be entered here to be rebindable.
const std::vector<ControlsSettingsPanel::Action>& ControlsSettingsPanel::actions() {
  static const std::vector<Action> kActions = {
      {"stick_up", "STICK UP"},        {"stick_down", "STICK DOWN"},     {"stick_left", "STICK LEFT"},
      {"stick_right", "STICK RIGHT"},  {"fire_gun", "GUN"},              {"fire_missile", "MISSILE"},
      {"dodge", "DODGE ROLL"},         {"throttle_up", "SPEED UP"},      {"throttle_down", "SLOW DOWN"},
      {"camera", "CAMERA"},            {"pause", "PAUSE"},               {"fullscreen", "FULLSCREEN"},
      {"fps", "FRAME RATE"},           {"quality", "GRAPHICS"},          {"screenshot", "SCREENSHOT"},
      {"ui_up", "MENU UP"},            {"ui_down", "MENU DOWN"},         {"ui_left", "MENU LEFT"},
      {"ui_right", "MENU RIGHT"},      {"ui_next", "NEXT BUTTON"},       {"ui_press", "PRESS BUTTON"},
      {"back", "MENU BACK"},
  };
  return kActions;
}

std::string ControlsSettingsPanel::pad_button_label(const std::string& name) {
  static const std::map<std::string, std::string> kNames = {
      {"leftshoulder", "LB"},   {"rightshoulder", "RB"}, {"lefttrigger", "LT"},      {"righttrigger", "RT"},
      {"leftstick", "L3"},      {"rightstick", "R3"},    {"dpup", "D-UP"},       {"dpdown", "D-DOWN"},
      {"dpleft", "D-LEFT"}, {"dpright", "D-RIGHT"}};
  auto it = kNames.find(name);
  return it != kNames.end() ? it->second : upper(name);
}

void ControlsSettingsPanel::bind(Binder<ControlsSettingsPanel>& b) {
  b.op("listen_key", &ControlsSettingsPanel::listen_key);
  b.op("listen_pad", &ControlsSettingsPanel::listen_pad);
  b.op("press", &ControlsSettingsPanel::press);
  b.op("cancel_listen", &ControlsSettingsPanel::cancel_listen);
  b.op("toggle_invert", &ControlsSettingsPanel::toggle_invert);
  b.op("dead_zone_step", &ControlsSettingsPanel::dead_zone_step);
  b.op("reset_defaults", &ControlsSettingsPanel::reset_defaults);
  b.field("status", &ControlsSettingsPanel::status);
  b.field("invertText", &ControlsSettingsPanel::invertText);
  b.field("deadZoneText", &ControlsSettingsPanel::deadZoneText);
  b.field_fn("listening", [](ControlsSettingsPanel& p) { return p.listening(); });
  b.field_fn("message", [](ControlsSettingsPanel& p) { return p.message_; });
  b.field_fn("invert_pitch", [](ControlsSettingsPanel& p) { return p.bindings_.invert_pitch; });
  b.field_fn("dead_zone", [](ControlsSettingsPanel& p) { return p.bindings_.dead_zone; });
  // "keys" and "pad" read an action's inputs as the row shows them: keys[fire_gun] is not a
  // list index, so each action has its own field.
  for (const Action& a : actions()) {
    // Each reader captures its own copy of the name, because it runs long after this loop has
    // ended.
    const std::string name = a.name;
    b.field_fn("keys_" + name, [name](ControlsSettingsPanel& p) { return p.shown(ControlDevice::Keyboard, name); });
    b.field_fn("pad_" + name, [name](ControlsSettingsPanel& p) { return p.shown(ControlDevice::Gamepad, name); });
  }
}

// Can be null, and every caller checks. Without it no listening starts, and other changes stay in
// bindings_ alone.
ControlSettings* ControlsSettingsPanel::settings() const { return world().services().controls; }

void ControlsSettingsPanel::on_enable() {
  if (ControlSettings* s = settings()) bindings_ = s->current();
  // Clearing is enough here: closing the panel has already ended a running capture through
  // on_disable.
  listening_.reset();
  message_ = "Press a key or button to change it.";
  refresh();
}

// Closing while listening must still end the capture that listen() began, so the cancel path is
// used.
void ControlsSettingsPanel::on_disable() {
  if (listening_) cancel_listen();
}

void ControlsSettingsPanel::on_update() {
  if (!listening_) return;
  if (ControlSettings* s = settings())
    if (auto c = s->take_captured()) take(c->device, c->name);
}

void ControlsSettingsPanel::listen_key(std::string action) { listen(ControlDevice::Keyboard, std::move(action)); }
void ControlsSettingsPanel::listen_pad(std::string action) { listen(ControlDevice::Gamepad, std::move(action)); }

void ControlsSettingsPanel::listen(ControlDevice device, std::string action) {
  const auto& all = actions();
  if (std::none_of(all.begin(), all.end(), [&](const Action& a) { return action == a.name; })) {
    Log::once("controls-unknown-" + action, "no control is named \"" + action + "\"");
    return;
  }
  ControlSettings* s = settings();
  if (!s) return;
  // Choosing another row while listening simply replaces the awaited action and begins the capture
  // anew.
  listening_ = Listen{device, action};
  s->begin_capture();
  message_ = std::string(device == ControlDevice::Keyboard ? "Press a key for " : "Press a gamepad button for ") +
             label_of(action) + " (Esc cancels).";
  refresh();
}

// Enters take() directly, without the capture that on_update polls. A press while nothing is
// listening is ignored.
void ControlsSettingsPanel::press(std::string device, std::string name) {
  if (device != "key" && device != "pad") {
    Log::once("controls-device-" + device, "a press comes from \"key\" or \"pad\", not \"" + device + "\"");
    return;
  }
  if (listening_) take(device == "key" ? ControlDevice::Keyboard : ControlDevice::Gamepad, name);
}

void ControlsSettingsPanel::take(ControlDevice device, const std::string& name) {
  // Callers make sure listening_ is set. The copy is needed because listening_ is cleared below,
  // while the action is still used for the rebind and the messages.
  const Listen l = *listening_;
  // Tested before the device comparison, so Escape also cancels a wait for a gamepad button. It
  // follows that Escape cannot be bound to an action through this panel.
  if (device == ControlDevice::Keyboard && name == "Escape") return cancel_listen();
  if (device != l.device) {
    // A key while listening for a gamepad button (or the other way round) changes nothing.
    if (ControlSettings* s = settings()) s->begin_capture();
    return;
  }
  // Listening ends before refresh(), or the row would go on showing its prompt instead of the new
  // binding.
  listening_.reset();
  if (ControlSettings* s = settings()) s->end_capture();
  const std::string shown_name = device == ControlDevice::Keyboard ? upper(name) : pad_button_label(name);
  const auto r = bindings_.rebind(device, l.action, name);
  using O = ControlBindings::Rebind::Outcome;
  // Only Bound and Swapped change the bindings, so only they go through keep(); the other two just
  // set the message.
  switch (r.outcome) {
    case O::Unchanged:
      message_ = label_of(l.action) + " stays on " + shown_name + ".";
      break;
    case O::Bound:
      keep(label_of(l.action) + " is now on " + shown_name + ".");
      break;
    case O::Swapped: {
      // With GUN on F and MISSILE on G, pressing F for MISSILE reads "F was GUN's: swapped, GUN is
      // now on G."
      const std::string back = device == ControlDevice::Keyboard ? upper(r.given_back) : pad_button_label(r.given_back);
      keep(shown_name + " was " + label_of(r.other_action) + "'s: swapped, " + label_of(r.other_action) + " is now on " + back + ".");
      break;
    }
    case O::Refused:
      message_ = shown_name + " is " + label_of(r.other_action) + "'s only one: not changed.";
      break;
  }
  refresh();
}

void ControlsSettingsPanel::cancel_listen() {
  // Without this check a stray cancel would replace the current message with "Not changed."
  if (!listening_) return;
  listening_.reset();
  if (ControlSettings* s = settings()) s->end_capture();
  message_ = "Not changed.";
  refresh();
}

void ControlsSettingsPanel::toggle_invert() {
  bindings_.invert_pitch = !bindings_.invert_pitch;
  keep(bindings_.invert_pitch ? "Pitch inverted." : "Pitch as standard.");
  refresh();
}

void ControlsSettingsPanel::dead_zone_step(int direction) {
  // Counting in whole steps stops rounding errors from adding up and brings an odd value onto the
  // grid: 0.12 is 2.4 steps, rounds to 2, and one step up gives 0.15. Only the sign of direction
  // counts, so 5 moves one step like 1, and 0 only rounds.
  const float steps = std::round(bindings_.dead_zone / kDeadZoneStep) + (direction > 0 ? 1 : direction < 0 ? -1 : 0);
  bindings_.dead_zone = std::clamp(steps * kDeadZoneStep, 0.0f, ControlBindings::kMaxDeadZone);
  keep("Gamepad dead zone set.");
  refresh();
}

void ControlsSettingsPanel::reset_defaults() {
  // Ends the capture before the bindings are replaced; the "Not changed." it leaves is overwritten
  // by keep().
  if (listening_) cancel_listen();
  if (ControlSettings* s = settings()) bindings_ = s->defaults();
  keep("Standard controls back.");
  refresh();
}

// Does not redraw, so callers follow it with refresh(). When apply fails, the change stays in
// bindings_ and the message gains the note.
void ControlsSettingsPanel::keep(const std::string& message) {
  ControlSettings* s = settings();
  message_ = message;
  if (s && !s->apply(bindings_)) message_ += " (could not be saved: see the log)";
}

std::string ControlsSettingsPanel::label_of(const std::string& action) {
  for (const Action& a : actions())
    if (action == a.name) return a.label;
  // A name outside the list is shown in capitals as it stands, so messages always have something
  // to print.
  return upper(action);
}

std::string ControlsSettingsPanel::shown(ControlDevice device, const std::string& action) const {
  // Only the button of the device being listened for shows the prompt; the row's other button
  // keeps its binding.
  if (listening_ && listening_->device == device && listening_->action == action) return device == ControlDevice::Keyboard ? "PRESS A KEY" : "PRESS...";
  const std::vector<std::string>* list = bindings_.find(device, action);
  // The gamepad's left stick always steers; buttons bound here steer as well.
  const bool steer = device == ControlDevice::Gamepad && action.rfind("stick_", 0) == 0;
  if (!list || list->empty()) return steer ? "L STICK" : "-";
  // The first two when they fit the button, else the first and how many more (they all work).
  auto name = [&](size_t i) { return device == ControlDevice::Keyboard ? upper((*list)[i]) : pad_button_label((*list)[i]); };
  std::string out = name(0);
  // The limit of 9 counts the two names without the separator: SPACE and F make 6 and show as
  // "SPACE / F", while RETURN and SPACE make 11 and show as "RETURN +1". Three inputs starting
  // with SPACE show as "SPACE +2".
  if (list->size() == 2 && out.size() + name(1).size() <= 9) return out + " / " + name(1);
  if (list->size() > 1) out += " +" + std::to_string(list->size() - 1);
  return out;
}

// Redraws all rows and not just the edited one, since a swap changes two of them and a reset can
// change them all.
void ControlsSettingsPanel::refresh() {
  for (Row& r : rows) {
    if (Text* t = r.keys.get()) t->text = shown(ControlDevice::Keyboard, r.action);
    if (Text* t = r.pad.get()) t->text = shown(ControlDevice::Gamepad, r.action);
  }
  if (Text* t = status.get()) t->text = message_;
  if (Text* t = invertText.get()) t->text = bindings_.invert_pitch ? "INVERT PITCH: ON" : "INVERT PITCH: OFF";
  if (Text* t = deadZoneText.get()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "DEAD ZONE %.2f", bindings_.dead_zone);
    t->text = buf;
  }
}

}  // namespace sky
