/*
 * Waits out the delay the subclass supplies, then activates the star object if set.
 */
#include "game/player_data/star_sound.hpp"

#include "engine/core/game_object.hpp"

namespace sky {

Routine StarSoundBase::Reveal(double seconds) {
  co_await WaitSeconds(seconds);
  if (StarSound_1) StarSound_1->set_active(true);
}

}  // namespace sky
