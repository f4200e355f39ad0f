#pragma once
// Everything the game needs before its first scene: scenes registered, class-wide store and
// clock bindings, data files loaded. A data file that cannot be read stops the start.
#include <optional>
#include <string>

namespace sky {

class World;

// Returns an error text (file, record, field, reason) when the game cannot start.
std::optional<std::string> setup_game(World& world);

// The scene the game opens on: the boot scene, or with `skip_intro` the splash, which then
// leaves for the menu as soon as it may.
std::string first_scene(bool skip_intro = false);

}  // namespace sky
