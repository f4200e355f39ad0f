/*
 * Translates between picture ids and the names used for them in data, through one table indexed by
 * the id's number.
 */
#include "engine/render/sprite_id.hpp"

#include <array>

namespace sky {
namespace {
// Must follow the order of SpriteId: Coin is 4, so "coin" stands at index 4. A name too few still
// compiles and leaves an empty one at the end.
constexpr std::array<std::string_view, kSpriteCount> kNames = {
    "none",         "circle",         "ring",        "soft_circle",    "coin",        "diamond",
    "star",         "lock",           "heart",       "gear",           "pause",       "play",
    "home",         "restart",        "sound_on",    "sound_off",      "arrow_left",  "arrow_right",
    "arrow_up",     "crosshair",      "target_bracket", "missile_icon", "bullet_icon", "helicopter_icon",
    "jet_icon",     "trophy",         "gift",        "check",          "cross",
};
}  // namespace

std::string_view sprite_name(SpriteId id) {
  const int i = static_cast<int>(id);
  return i >= 0 && i < kSpriteCount ? kNames[i] : std::string_view("none");
}

// Matches exactly, case included. "none" is a known name and gives SpriteId::None; an unknown one
// gives nullopt.
std::optional<SpriteId> sprite_from_name(std::string_view name) {
  for (int i = 0; i < kSpriteCount; ++i)
    if (kNames[i] == name) return static_cast<SpriteId>(i);
  return std::nullopt;
}

}  // namespace sky
