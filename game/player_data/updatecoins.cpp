/*
 * Shows the stored coin balance on request and once more two seconds after start, when it also
 * switches on the Sound object.
 */
#include "game/player_data/updatecoins.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {


void updatecoins::bind(Binder<updatecoins>& b) {
  b.op("Coinsset", &updatecoins::Coinsset);
  b.field("coins", &updatecoins::coins);
  b.field("Sound", &updatecoins::Sound);
  b.field("coinAnim", &updatecoins::coinAnim);
}

void updatecoins::on_destroy() {
  if (Instance == this) Instance = nullptr;
}

// Nothing repaints this text every frame, so a later balance change shows only after another call.
void updatecoins::Coinsset() {
  if (coins) coins->text = std::to_string(keys::score.get(world().store()));
}

Routine updatecoins::CoinsUpdate() {
  co_await WaitSeconds(2);
  Coinsset();
  if (Sound) Sound->set_active(true);
}

}  // namespace sky
