/*
 * Passes the aircraft's death to the level rules, whoever the killer was.
 */
#include "game/aircraft/player_dead.hpp"

#include "game/aircraft/level_rules.hpp"

namespace sky {

void PlayerDead::OnDead(GameObject*) { LevelRules::report_player_lost(); }

}  // namespace sky
