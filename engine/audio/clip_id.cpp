/*
 * Converts between clip ids and names through one table indexed by the enum's value.
 */
#include "engine/audio/clip_id.hpp"

#include <array>

namespace sky {
namespace {
// Must follow the order of ClipId: "missile" is entry 4, as ClipId::Missile is 4.
constexpr std::array<std::string_view, kClipCount> kNames = {
    "none", "engine_hum", "rotor",   "gun",            "missile",   "explosion", "click",
    "coin", "music_loop", "warning", "level_complete", "game_over", "spin_tick",
};
}  // namespace

std::string_view clip_name(ClipId id) {
  const int i = static_cast<int>(id);
  return i >= 0 && i < kClipCount ? kNames[i] : std::string_view("none");
}

// "none" yields ClipId::None; only an unlisted name yields nullopt.
std::optional<ClipId> clip_from_name(std::string_view name) {
  for (int i = 0; i < kClipCount; ++i)
    if (kNames[i] == name) return static_cast<ClipId>(i);
  return std::nullopt;
}

bool clip_loops(ClipId id) {
  return id == ClipId::EngineHum || id == ClipId::Rotor || id == ClipId::MusicLoop;
}

}  // namespace sky
