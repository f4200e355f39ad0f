#include "game/game_setup.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "game/player_data/moment_text.hpp"
#include "game/scenes/game_scenes.hpp"

namespace sky {

std::optional<std::string> setup_game(World& world) {
  register_game_scenes(world.scenes());
  MomentText::bind(world.services());
  return std::nullopt;
}

std::string first_scene(const World& world) {
  for (const char* name : {"SkyrendGamePlay", "TestArena"})
    if (world.scenes().has_scene(name)) return name;
  return "TestArena";
}

}  // namespace sky
