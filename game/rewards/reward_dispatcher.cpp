/*
 * Pays the rewards both dispatcher classes have in common. A dispatcher hands its kind to
 * grant_shared first: true settles it, false leaves it to the dispatcher's own switch, which draws
 * on grant_level_bonus, add_coins and log_unknown. Coins and the aircraft flag go straight into
 * the world's store, while panels such as the lottery are reached through instance pointers that
 * may be null.
 */
#include "game/rewards/reward_dispatcher.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/front_end/jets_locking_unlocking.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/mode_selection.hpp"
#include "game/front_end/my_levels_selection.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/preferences.hpp"
#include "game/rewards/lottery.hpp"
#include "game/rewards/spintimer.hpp"

namespace sky {
namespace {
// The panel a kind's grant goes through is not in this scene: nothing is granted.
void absent(int kind, const char* what) {
  Log::warn("reward kind " + std::to_string(kind) + ": no " + what + " in this scene, nothing granted");
}
}  // namespace

bool RewardDispatcher::xbutton_interactable() const {
  // Written ::sky::Button because plain Button inside this class names the method that sets
  // levelnumber.
  const ::sky::Button* b = Xbutton ? Xbutton->get<::sky::Button>() : nullptr;
  return b && b->interactable;
}

void RewardDispatcher::add_coins(int amount) {
  PreferenceStore& s = world().store();
  keys::score.add(s, amount);
}

void RewardDispatcher::log_unknown(int kind) const {
  Log::warn("reward kind " + std::to_string(kind) + " grants nothing");
}

// The bonus is 1000 per level: curLevel 3 gives 3000, and without a LevelManager level 1 gives
// 1000. The button goes dim before the GameManager check, so also when no bonus can be paid.
void RewardDispatcher::grant_level_bonus() {
  if (::sky::Button* b = Xbutton ? Xbutton->get<::sky::Button>() : nullptr) b->interactable = false;
  GameManager* gm = GameManager::instance;
  if (!gm) return absent(reward_kind::kLevelBonus, "level");
  const int level = LevelManager::Instance ? LevelManager::Instance->curLevel : 1;
  gm->enaleAtarcction(level * 1000);
}

// True means the kind was recognised, not that something was paid: a missing panel is logged by
// absent and still returns true, so the caller does not report the kind as unknown.
bool RewardDispatcher::grant_shared(int kind) {
  PreferenceStore& s = world().store();
  switch (kind) {
    case reward_kind::kFreeCoins:
      if (MainMenuUI::instance && MainMenuUI::instance->FreeCoinPanel) MainMenuUI::instance->FreeCoinPanel->set_active(false);
      add_coins(500);
      if (coinText) start_routine(CoinTextFlash());
      return true;
    case reward_kind::kLevelAfterButton:
      // After Button(4) this passes level 5.
      if (auto p = Preferences::Instance()) p->setLevelUnlock(levelnumber + 1);
      return true;
    case reward_kind::kLevelListUnlock:
      if (myLevelsSelection::instance) myLevelsSelection::instance->unlockLevl();
      else absent(kind, "level list");
      return true;
    case reward_kind::kRetired: return true;
    case reward_kind::kShownAircraft:
      // Stored before the hangar refreshes its selection, and also when the scene has no hangar.
      s.set_int(jet_key(keys::cureentJet.get(s)), 1);
      if (jetsLockingUnlocking::instance) jetsLockingUnlocking::instance->initializeSelection();
      return true;
    case reward_kind::kModeUnlock:
      if (modeSelection::instance) modeSelection::instance->unlockMode();
      else absent(kind, "mode page");
      return true;
    case reward_kind::kLotteryCoins:
      if (lottery::instance) lottery::instance->watchadforfreespin();
      else absent(kind, "lottery");
      return true;
    case reward_kind::kFreeSpin:
      if (spintimer::instance) spintimer::instance->watchtospin();
      else absent(kind, "spin wheel");
      return true;
    default: return false;
  }
}

Routine RewardDispatcher::CoinTextFlash() {
  coinText->set_active(true);
  co_await WaitSeconds(kCoinTextSeconds);
  // Checked again because the object may have gone during the wait; the first use relies on the
  // check in grant_shared.
  if (coinText) coinText->set_active(false);
}

}  // namespace sky
