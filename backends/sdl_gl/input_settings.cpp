/*
 * Moves the control settings between memory, JSON text and a file. Reading starts from the
 * standard bindings and lays over them each field that has the right type, so the result is usable
 * whatever the text holds. Saving goes the other way: the current values are laid over what the
 * file already contains, and the result replaces the file by way of a temporary one.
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
  s.set_bindings(ControlBindings::standard());
  return s;
}

ControlBindings InputSettings::bindings() const {
  ControlBindings b;
  b.keys = keys;
  b.pad = pad;
  b.invert_pitch = invert_pitch;
  b.dead_zone = dead_zone;
  return b;
}

void InputSettings::set_bindings(const ControlBindings& b) {
  keys = b.keys;
  pad = b.pad;
  invert_pitch = b.invert_pitch;
  // The dead zone is limited on the way in, while bindings() hands the stored value back as it is.
  dead_zone = std::clamp(b.dead_zone, 0.0f, ControlBindings::kMaxDeadZone);
}

std::string InputSettings::to_json() const {
  nlohmann::json j;
  j["invert_pitch"] = invert_pitch;
  j["dead_zone"] = dead_zone;
  j["pause_on_focus_loss"] = pause_on_focus_loss;
  j["key_steer_ramp_seconds"] = key_steer_ramp_seconds;
  j["keys"] = keys;
  j["pad"] = pad;
  return j.dump(2) + "\n";
}

bool InputSettings::save(const std::filesystem::path& file) const {
  nlohmann::json merged = nlohmann::json::object();
  // Starting from the old file keeps top-level fields that to_json() doesn't write. Text that
  // can't be parsed, or isn't an object, is dropped and the file is written afresh.
  if (const auto text = read_text_file(file)) {
    std::string error;
    if (auto old = parse_json_text(*text, file.string(), error); old && old->is_object()) merged = std::move(*old);
  }
  // update() replaces whole top-level values, so an action missing from the current keys or pad
  // doesn't survive from the old file.
  merged.update(nlohmann::json::parse(to_json()));
  // The temporary file sits beside the target, so the rename stays within one directory and a
  // failed write leaves the old settings intact.
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << merged.dump(2) << "\n";
    // Closing flushes the buffer, so a late write error such as a full disk shows in the check
    // below, before the rename.
    out.close();
    if (!out) {
      Log::error("control settings not kept: cannot write " + temp.string());
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    Log::error("control settings not kept: cannot replace " + file.string() + ": " + ec.message());
    // This call overwrites ec, so the rename's message has to be logged first.
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

InputSettings InputSettings::load_or_create(const std::filesystem::path& file) {
  InputSettings s = defaults();
  // With no path there is nothing to read or create.
  if (file.empty()) return s;
  const auto text = read_text_file(file);
  if (!text) {
    // A starter file is written for the player to edit; if it can't be opened, the defaults are
    // returned all the same.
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
    // error is used only when parsing failed; valid JSON of another kind, such as a list, gets its
    // own message.
    Log::error((parsed ? source + ": expected an object" : error) + "; using the default controls");
    return s;
  }
  // One bad field costs only that field: the player's other settings and keys stay theirs.
  const nlohmann::json& j = *parsed;
  auto bad = [&](const std::string& field, const std::string& want) {
    Log::error(source + ": field \"" + field + "\": expected " + want + "; using the default");
  };
  auto flag = [&](const char* field, bool& out) {
    // An absent field keeps its default silently; only a wrong type is logged.
    if (!j.contains(field)) return;
    if (j.at(field).is_boolean()) out = j.at(field).get<bool>();
    else bad(field, "true or false");
  };
  flag("invert_pitch", s.invert_pitch);
  flag("pause_on_focus_loss", s.pause_on_focus_loss);
  if (j.contains("dead_zone")) {
    // A number out of range is clamped without a message: 1.5 becomes 0.9.
    if (j.at("dead_zone").is_number()) s.dead_zone = static_cast<float>(std::clamp(j.at("dead_zone").get<double>(), 0.0, 0.9));
    else bad("dead_zone", "a number from 0 to 0.9");
  }
  if (j.contains("key_steer_ramp_seconds")) {
    const auto& v = j.at("key_steer_ramp_seconds");
    const double longest = KeyStickRamp::kMaxRampSeconds;
    if (v.is_number()) s.key_steer_ramp_seconds = static_cast<float>(std::clamp(v.get<double>(), 0.0, longest));
    else bad("key_steer_ramp_seconds", "a number of seconds from 0 to 3");
  }
  // A file from before gamepad buttons could be rebound has no "pad": its buttons stay the defaults.
  auto table = [&](const char* field, std::map<std::string, std::vector<std::string>>& out) {
    if (!j.contains(field)) return;
    if (!j.at(field).is_object()) return bad(field, "an object of action: [names]");
    for (const auto& [action, names] : j.at(field).items()) {
      const bool texts = names.is_array() && std::all_of(names.begin(), names.end(), [](const auto& n) { return n.is_string(); });
      // A listed action has its whole default list replaced, and unlisted actions keep theirs. An
      // empty list passes the check above, so it leaves the action with no names.
      if (texts) out[action] = names.get<std::vector<std::string>>();
      else bad(std::string(field) + "." + action, "a list of names");
    }
  };
  table("keys", s.keys);
  table("pad", s.pad);
  return s;
}

}  // namespace sky
