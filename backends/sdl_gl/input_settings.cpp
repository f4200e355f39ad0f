/*
 * Keeps the player's control settings as JSON text. load_or_create fetches the text and hands it
 * to parse, which starts from defaults() and replaces only the fields that hold usable values.
 * Problems are logged rather than reported to the caller, who gets complete settings either way.
 */
#include "backends/sdl_gl/input_settings.hpp"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"

namespace sky {

InputSettings InputSettings::defaults() {
  InputSettings s;
  // An action may have several keys and a key several actions: Escape is both pause and back.
  s.keys = {
      {"stick_left", {"A", "Left"}},      {"stick_right", {"D", "Right"}},
      {"stick_up", {"W", "Up"}},          {"stick_down", {"S", "Down"}},
      {"fire_gun", {"Space"}},            {"fire_missile", {"F", "Return"}},
      {"dodge", {"E"}},                   {"throttle_up", {"Left Shift"}},
      {"throttle_down", {"Left Ctrl"}},   {"pause", {"Escape", "P"}},
      {"camera", {"C"}},                  {"fullscreen", {"F11"}},
      {"screenshot", {"F12"}},            {"fps", {"F3"}},
      {"quality", {"F4"}},
      // Menus: the same keys move between buttons, press them and go back a panel.
      {"ui_left", {"Left", "A"}},         {"ui_right", {"Right", "D"}},
      {"ui_up", {"Up", "W"}},             {"ui_down", {"Down", "S"}},
      {"ui_next", {"Tab"}},               {"ui_press", {"Return", "Space", "Keypad Enter"}},
      {"back", {"Escape"}},
  };
  return s;
}

// The field names have to match those parse looks up, or a saved value is not found again.
std::string InputSettings::to_json() const {
  nlohmann::json j;
  j["invert_pitch"] = invert_pitch;
  j["dead_zone"] = dead_zone;
  j["pause_on_focus_loss"] = pause_on_focus_loss;
  j["keys"] = keys;
  return j.dump(2) + "\n";
}

InputSettings InputSettings::load_or_create(const std::filesystem::path& file) {
  InputSettings s = defaults();
  if (file.empty()) return s;
  const auto text = read_text_file(file);
  if (!text) {
    // Writing the starter file is best effort: if it can't be opened, as when its folder is
    // missing, the defaults are still returned.
    std::ofstream out(file);
    if (out) out << s.to_json();
    return s;
  }
  return parse(*text, file.string());
}

InputSettings InputSettings::parse(const std::string& text, const std::string& source) {
  InputSettings s = defaults();
  std::string error;
  const auto parsed = parse_json_text(text, source, error);
  if (!parsed || !parsed->is_object()) {
    Log::error((parsed ? source + ": expected an object" : error) + "; using the default controls");
    return s;
  }
  // One bad field costs only that field: the player's other settings and keys stay theirs.
  const nlohmann::json& j = *parsed;
  auto bad = [&](const std::string& field, const std::string& want) {
    Log::error(source + ": field \"" + field + "\": expected " + want + "; using the default");
  };
  // An absent field keeps its default silently; only a wrong type is logged.
  auto flag = [&](const char* field, bool& out) {
    if (!j.contains(field)) return;
    if (j.at(field).is_boolean()) out = j.at(field).get<bool>();
    else bad(field, "true or false");
  };
  flag("invert_pitch", s.invert_pitch);
  flag("pause_on_focus_loss", s.pause_on_focus_loss);
  if (j.contains("dead_zone")) {
    // Numbers out of range are clamped without a message, so 1.5 becomes 0.9.
    if (j.at("dead_zone").is_number()) s.dead_zone = static_cast<float>(std::clamp(j.at("dead_zone").get<double>(), 0.0, 0.9));
    else bad("dead_zone", "a number from 0 to 0.9");
  }
  if (j.contains("keys")) {
    if (!j.at("keys").is_object()) {
      bad("keys", "an object of action: [key names]");
      return s;
    }
    for (const auto& [action, names] : j.at("keys").items()) {
      const bool texts = names.is_array() && std::all_of(names.begin(), names.end(), [](const auto& n) { return n.is_string(); });
      // Replaces the action's whole default list rather than adding to it. An empty list passes
      // the check and leaves the action without keys, while actions not mentioned keep their
      // defaults.
      if (texts) s.keys[action] = names.get<std::vector<std::string>>();
      else bad("keys." + action, "a list of key names");
    }
  }
  return s;
}

}  // namespace sky
