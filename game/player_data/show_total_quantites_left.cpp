/*
 * Copies the stored coin balance into the text each frame, so changes made elsewhere show up
 * unprompted.
 */
#include "game/player_data/show_total_quantites_left.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

void ShowTotalQuantitesLeft::on_update() {
  if (TotalScore) TotalScore->text = std::to_string(keys::score.get(world().store()));
}

}  // namespace sky
