/*
 * Copies the stored score value into the Text on its own object, if there is one.
 */
#include "game/player_data/mytextt.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

void mytextt::on_update() {
  if (Text* t = game_object().get<Text>()) t->text = std::to_string(keys::score.get(world().store()));
}

}  // namespace sky
