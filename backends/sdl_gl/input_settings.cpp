#include "backends/sdl_gl/input_settings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"

namespace sky {

InputSettings InputSettings::defaults() {
  InputSettings s;
  s.keys = {
      {"stick_left", {"A", "Left"}},      {"stick_right", {"D", "Right"}},
      {"stick_up", {"W", "Up"}},          {"stick_down", {"S", "Down"}},
      {"fire_gun", {"Space"}},            {"fire_missile", {"F", "Return"}},
      {"dodge", {"E"}},                   {"throttle_up", {"Left Shift"}},
      {"throttle_down", {"Left Ctrl"}},   {"pause", {"Escape", "P"}},
      {"camera", {"C"}},                  {"fullscreen", {"F11"}},
      {"screenshot", {"F12"}},            {"fps", {"F3"}},
  };
  return s;
}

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
    std::ofstream out(file);
    if (out) out << s.to_json();
    return s;
  }
  try {
    const nlohmann::json j = nlohmann::json::parse(*text);
    if (j.contains("invert_pitch")) s.invert_pitch = j.at("invert_pitch").get<bool>();
    if (j.contains("dead_zone")) s.dead_zone = std::clamp(j.at("dead_zone").get<float>(), 0.0f, 0.9f);
    if (j.contains("pause_on_focus_loss")) s.pause_on_focus_loss = j.at("pause_on_focus_loss").get<bool>();
    if (j.contains("keys"))
      for (auto& [action, names] : j.at("keys").items()) s.keys[action] = names.get<std::vector<std::string>>();
  } catch (const std::exception& e) {
    Log::error(file.string() + " cannot be read (" + e.what() + "): using the default controls");
    return defaults();
  }
  return s;
}

}  // namespace sky
