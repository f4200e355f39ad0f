/*
 * Carries a level from its start through pausing, winning or losing to the next scene, and runs
 * coin awards and button cooldowns along the way. Button handlers switch panels at once and leave
 * timed work to routines. GameOver and LevelComplete share isOver and isCompleted, so whichever
 * comes first decides the level; btn_Next and nEXToNtWOx share leavingForNext_ in the same way.
 * Awarded coins wait in pendingAward_ until enaleAtarcctionRoutine or on_destroy pays them.
 * LevelProgression has to move the stored level before the next gameplay scene loads.
 */
#include "game/level_play/game_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_names.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/aircraft/flight_view.hpp"
#include "game/level_play/flight_kit_links.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/level_play/level_play_rules.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/preferences.hpp"
#include "game/player_data/updatecoins.hpp"
#include "game/services/ads_manager.hpp"

namespace sky {


void GameManager::bind(Binder<GameManager>& b) {
  b.op("GameOver", &GameManager::GameOver);
  b.op("LevelComplete", &GameManager::LevelComplete);
  b.op("Objective_Ok", &GameManager::Objective_Ok);
  b.op("btn_pause", &GameManager::btn_pause);
  b.op("PauseButton_clicked", &GameManager::PauseButton_clicked);
  b.op("btn_resume", &GameManager::btn_resume);
  b.op("btn_MainMenu", &GameManager::btn_MainMenu);
  b.op("btn_MainMenu_PauseHome", &GameManager::btn_MainMenu_PauseHome);
  b.op("pause_reply", &GameManager::pause_reply);
  b.op("btn_Replay", &GameManager::btn_Replay);
  b.op("btn_Replay_Fail", &GameManager::btn_Replay_Fail);
  b.op("btn_Levels", &GameManager::btn_Levels);
  b.op("SoundOn", &GameManager::SoundOn);
  b.op("SoundOff", &GameManager::SoundOff);
  b.op("fillbuttonimg", &GameManager::fillbuttonimg);
  b.op("btn_Next", &GameManager::btn_Next);
  b.op("NEXTlVLrEWARD", &GameManager::NEXTlVLrEWARD);
  b.op("coinAddWithAnimation", &GameManager::coinAddWithAnimation);
  b.op("GiveCoin", &GameManager::GiveCoin);
  b.op("GiveBullets", &GameManager::GiveBullets);
  b.op("CheckForCarRewardOnLevelComplete", &GameManager::CheckForCarRewardOnLevelComplete);
  b.op("GoToWinScreenWithDelayOnVehicle", &GameManager::GoToWinScreenWithDelayOnVehicle);
  b.op("DriveRewardCarButton", &GameManager::DriveRewardCarButton);
  b.op("enaleAtarcction", &GameManager::enaleAtarcction);
  b.op("nEXToNtWOx", &GameManager::nEXToNtWOx);
  b.field("pnGamePlay", &GameManager::pnGamePlay);
  b.field("pnTouchControls", &GameManager::pnTouchControls);
  b.field("pnPause", &GameManager::pnPause);
  b.field("pnGameOver", &GameManager::pnGameOver);
  b.field("pnLevelComplete", &GameManager::pnLevelComplete);
  b.field("nextButton", &GameManager::nextButton);
  b.field("pnPleaseWait", &GameManager::pnPleaseWait);
  b.field("loadingPanel", &GameManager::loadingPanel);
  b.field("claim", &GameManager::claim);
  b.field("compInstruction", &GameManager::compInstruction);
  b.field("minimap", &GameManager::minimap);
  b.field("Ui_panel", &GameManager::Ui_panel);
  b.field("ui_panel_second", &GameManager::ui_panel_second);
  b.field("objective_panel", &GameManager::objective_panel);
  b.field("levelManager", &GameManager::levelManager);
  b.field("flightView", &GameManager::flightView);
  b.field("isCompleted", &GameManager::isCompleted);
  b.field("isOver", &GameManager::isOver);
  b.field("ShowScore", &GameManager::ShowScore);
  b.field("score_", &GameManager::score_);
  b.field("bgmusic", &GameManager::bgmusic);
  b.field("completemusic", &GameManager::completemusic);
  b.field("failmusic", &GameManager::failmusic);
  b.field("Music", &GameManager::Music);
  b.field("coinAttraction", &GameManager::coinAttraction);
  b.field("Bullets", &GameManager::Bullets);
  b.field("flipbutton", &GameManager::flipbutton);
  b.field("missilebutton", &GameManager::missilebutton);
  b.field("fakebtnimg", &GameManager::fakebtnimg);
  b.field("fakebtnimgMissile", &GameManager::fakebtnimgMissile);
  b.field("unfiller", &GameManager::unfiller);
  b.field("unfillerMissile", &GameManager::unfillerMissile);
  b.field("Isflipon", &GameManager::Isflipon);
  b.field("IsMissileOn", &GameManager::IsMissileOn);
  b.field("RewardCarPanel", &GameManager::RewardCarPanel);
  b.field("CollectVehicleRewardButton", &GameManager::CollectVehicleRewardButton);
  // A missing dial reads as 0, the same as a drained one.
  b.field_fn("unfillerFill", [](GameManager& g) { return g.unfiller ? g.unfiller->fill_amount : 0.0f; });
  b.field_fn("unfillerMissileFill",
             [](GameManager& g) { return g.unfillerMissile ? g.unfillerMissile->fill_amount : 0.0f; });
  b.field_fn("pendingAward", [](GameManager& g) { return g.pending_award(); });
}

void GameManager::on_created() {
  instance = this;
  LevelPlayRules::put_in_place();
}

void GameManager::on_destroy() {
  // A manager that has already been replaced must not clear its successor's slot.
  if (instance == this) instance = nullptr;
  // An award still counting down when the scene is left is paid now, never lost.
  if (pendingAward_ > 0) {
    // pendingAward_ is the sum of all awards whose wait has not run out, so one add settles them:
    // 500 and 1000 under way pay 1500.
    keys::score.add(world().store(), pendingAward_);
    pendingAward_ = 0;
  }
}

// The bound manager wins; the global one stands in while the field is empty, as it may be before
// on_start has searched for it.
LevelManager* GameManager::level_manager() const { return levelManager ? levelManager : LevelManager::Instance; }

int GameManager::stored_level() const { return Preferences::Instance()->Level(); }

int GameManager::level_count() const {
  LevelManager* lm = level_manager();
  // The loaded level list decides; with no manager or an empty list the mode table's count is
  // used. stage2 and next_level_step both take their count from here, so they agree on which level
  // is the last.
  return lm && !lm->myLevels.empty() ? static_cast<int>(lm->myLevels.size()) : LevelProgression::modes().level_count();
}

void GameManager::log_event(const std::string& name) {
  if (AnalyticsService* a = world().services().analytics) a->log_event(name);
}

void GameManager::on_start() {
  // pause_reply leaves with the clock still stopped, so the level sets its own running clock
  // whatever came before.
  time().set_time_scale(1);
  // Base of the level award. The result panel and btn_Next both multiply it by the level number,
  // so a change here moves the shown and the paid sum together.
  score_ = 500;
  AudioListener::pause = false;
  if (pnPleaseWait) pnPleaseWait->set_active(false);
  if (!levelManager) levelManager = world().find_object_of_type<LevelManager>(true);
  const int level = stored_level();
  if (AnalyticsService* a = world().services().analytics) {
    a->log_event(AnalyticsService::kEventLevelStart, {AnalyticsParam(AnalyticsService::kParameterLevel, level)});
    a->log_event("level_" + std::to_string(level) + "_start");
  }
  for (auto* o : {&minimap, &Ui_panel, &ui_panel_second})
    if (*o) (*o)->set_active(true);
}

void GameManager::Objective_Ok() {
  time().set_time_scale(1);
  for (auto* o : {&minimap, &Ui_panel, &ui_panel_second})
    if (*o) (*o)->set_active(true);
  if (objective_panel) objective_panel->set_active(false);
}

// ---- Pause and resume ------------------------------------------------------------------------

void GameManager::btn_pause() {
  // A time scale of 0 also holds every WaitSeconds routine, such as a game over already counting
  // down; WaitRealSeconds goes on.
  time().set_time_scale(0);
  if (pnGamePlay) pnGamePlay->set_active(false);
  if (pnTouchControls) pnTouchControls->set_active(false);
  if (pnPause) pnPause->set_active(true);
  log_event("level_no" + std::to_string(stored_level()) + "_pause");
}

// The same stop as btn_pause, but without the analytics event.
void GameManager::PauseButton_clicked() {
  if (pnPause) pnPause->set_active(true);
  if (pnGamePlay) pnGamePlay->set_active(false);
  if (pnTouchControls) pnTouchControls->set_active(false);
  time().set_time_scale(0);
}

void GameManager::show_interstitial_if(const char* remote_switch) {
  // Read at the moment of use: a fetch that landed during the level counts.
  RemoteConfig* rc = world().services().remote_config;
  // No advert when the config service is absent, the switch is off or no advert manager exists;
  // callers need no check of their own.
  if (rc && rc->get_bool(remote_switch) && AdsManager::Instance) AdsManager::Instance->ShowInterstialAds();
}

void GameManager::btn_resume() {
  time().set_time_scale(1);
  if (pnGamePlay) pnGamePlay->set_active(true);
  if (pnTouchControls) pnTouchControls->set_active(true);
  if (pnPause) pnPause->set_active(false);
  // Asked for last, once the clock runs and the play panels are back, so the level is already
  // restored whether or not an advert shows.
  show_interstitial_if(RemoteConfig::kResumeInterAdKey);
}

// ---- Leaving the level -----------------------------------------------------------------------

void GameManager::btn_MainMenu() {
  // The clock has to run first: lateMenuGo waits half a second of game time, which would never
  // pass at time scale 0.
  time().set_time_scale(1);
  start_routine(lateMenuGo());
}

void GameManager::btn_MainMenu_PauseHome() {
  time().set_time_scale(1);
  start_routine(lateMenuGoPauseHome());
  // The routine is already under way, so the menu loads after its half second whether or not an
  // advert was asked for.
  show_interstitial_if(RemoteConfig::kPauseInterAdKey);
}

Routine GameManager::lateMenuGo() {
  // Raised ahead of the wait, because the level is still loaded for that half second and the flag
  // must already hold.
  if (LevelManager* lm = level_manager()) lm->isComp = true;
  co_await WaitSeconds(0.5);
  world().scenes().load(kMenuScene);
}

Routine GameManager::lateMenuGoPauseHome() {
  if (LevelManager* lm = level_manager()) lm->isComp = true;
  co_await WaitSeconds(0.5);
  world().scenes().load(kMenuScene);
}

void GameManager::pause_reply() {
  // No wait follows, so this works straight from the pause panel without restarting the clock.
  if (LevelManager* lm = level_manager()) lm->isComp = true;
  world().scenes().load(kLoadingScene);
}

void GameManager::btn_Replay() { world().scenes().load(kLoadingScene); }
void GameManager::btn_Replay_Fail() { world().scenes().load(kLoadingScene); }

void GameManager::btn_Levels() {
  // The mode whose mission was opened last records that its level list was asked for.
  const ModeTable& modes = LevelProgression::modes();
  if (const ModeRecord* m = modes.at(modes.index_of_mission(keys::modename.get(world().store()))))
    world().store().set_int(m->levelsKey, 1);
  // Set before the load, so the menu scene finds the flag when it starts.
  set_menu_from_gameplay();
  world().scenes().load(kMenuScene);
}

void GameManager::SoundOn() {
  if (Music) Music->set_active(true);
}
void GameManager::SoundOff() {
  if (Music) Music->set_active(false);
}

// ---- Game over -------------------------------------------------------------------------------

void GameManager::GameOver() {
  if (isOver) return;
  // Set even after a win, so isOver alone does not prove a loss: a win followed by a crash leaves
  // both flags true, with only the win's routine started.
  isOver = true;
  if (isCompleted) return;  // a won level cannot be lost
  start_routine(waitGameOver());
}

// On the game clock the panel comes at 2 s, the fail sound at 3.5 s and the analytics events at 4
// s. waitFailpanelSound runs beside this routine, so its 1.5 s do not delay the events.
Routine GameManager::waitGameOver() {
  flight_view_back_to_first_camera(flightView.get());
  LevelManager* lm = level_manager();
  if (lm && lm->curLevel == 1 && lm->gameplay_canvas) lm->gameplay_canvas->sorting_order = 2;
  co_await WaitSeconds(2);
  if (pnGameOver) pnGameOver->set_active(true);
  if (pnGamePlay) pnGamePlay->set_active(false);
  if (bgmusic) bgmusic->set_enabled(false);
  start_routine(waitFailpanelSound());
  co_await WaitSeconds(2);
  const int level = stored_level();
  if (AnalyticsService* a = world().services().analytics) {
    a->log_event(AnalyticsService::kEventLevelEnd, {AnalyticsParam(AnalyticsService::kParameterLevel, level)});
    a->log_event("level_failed_" + std::to_string(level));
  }
}

Routine GameManager::waitFailpanelSound() {
  co_await WaitSeconds(1.5);
  if (failmusic) failmusic->play();
}

// ---- Level complete --------------------------------------------------------------------------

void GameManager::LevelComplete() {
  if (isCompleted) return;
  // Mirrors GameOver: the flag is set before isOver is tested, so after a loss it may be true
  // without any win having been recorded.
  isCompleted = true;
  if (isOver) return;  // a lost level cannot be won
  start_routine(waitlevelComplete());
}

Routine GameManager::waitlevelComplete() {
  PreferenceStore& store = world().store();
  // Read once before stage1, so both stages work on the level that was won even if the stored
  // level changes between them.
  const int won = stored_level();
  LevelProgression::stage1(store, won);
  if (LevelManager* lm = level_manager()) {
    // jetno is checked against the list before it is used as an index; an out-of-range number just
    // leaves the jets alone.
    if (lm->jetno >= 0 && lm->jetno < static_cast<int>(lm->PlayerJets.size()))
      if (GameObject* jet = lm->PlayerJets[static_cast<size_t>(lm->jetno)].get()) jet->set_active(false);
    // After the first-level tutorial the aircraft in play is the tutorial's: it goes too.
    if (GameObject* flown = lm->Player.get()) flown->set_active(false);
  }
  co_await NextFrame{};
  // Both branches end in show_level_complete_result, since CheckForCarRewardOnLevelComplete only
  // forwards to it.
  if (LevelProgression::stage2(store, won, level_count())) CheckForCarRewardOnLevelComplete();
  else show_level_complete_result();
  co_await WaitSeconds(2);
  // The stored level at this moment: 11 after the last level.
  const int level = stored_level();
  if (AnalyticsService* a = world().services().analytics) {
    a->log_event(AnalyticsService::kEventLevelUp,
                 {AnalyticsParam(AnalyticsService::kParameterLevel, std::to_string(level)),
                  AnalyticsParam("mode", std::to_string(keys::mission.get(store))),
                  AnalyticsParam("plane", std::to_string(Preferences::Instance()->GetCurrentPlayer()))});
    if (level == level_count()) a->log_event("game_complete");
    a->log_event("level_complete_" + std::to_string(level));
  }
}

void GameManager::show_level_complete_result() {
  if (pnGamePlay) pnGamePlay->set_active(false);
  if (pnLevelComplete) pnLevelComplete->set_active(true);
  LevelManager* lm = level_manager();
  // The same product btn_Next awards: on level 3 it shows 500 * 3 = 1500. Without a level manager
  // the factor is 1. Showing it pays nothing yet.
  if (ShowScore) ShowScore->text = std::to_string(score_ * (lm ? lm->curLevel : 1));
  // The panel's balance reads right from its first frame; its own refresh (with the chime) only
  // comes two seconds later, and until then the row showed a coin with no number.
  if (updatecoins* balance = updatecoins::Instance) balance->Coinsset();
  if (bgmusic) bgmusic->set_enabled(false);
  // The level music stops now and the fanfare follows 1.5 s later, so the two do not overlap.
  start_routine(waitCompletepanelSound());
  PreferenceStore& store = world().store();
  keys::completeTutDone.set(store, 1);
  // A value of 1 lasts until the next won level, which puts it back to 0; other values are left
  // alone.
  if (keys::LevelCompleteAdsOff.get(store) == 1) keys::LevelCompleteAdsOff.set(store, 0);
}

Routine GameManager::waitCompletepanelSound() {
  co_await WaitSeconds(1.5);
  if (completemusic) completemusic->play();
}

void GameManager::CheckForCarRewardOnLevelComplete() { show_level_complete_result(); }
void GameManager::GoToWinScreenWithDelayOnVehicle() { show_level_complete_result(); }

// Index from 1 of the reward vehicle; nothing ever stores one, so the default 0 names no
// record: then the aircraft in use stays as it is and only the result is shown.
void GameManager::DriveRewardCarButton() {
  // Switched off before anything else, so a second tap in the half second before the result cannot
  // start this again.
  if (CollectVehicleRewardButton) CollectVehicleRewardButton->interactable = false;
  const int n = keys::LastRewardedCar.get(world().store());
  // Stored numbers count from 1 and the list from 0: a stored 2 picks entry 1. The range test
  // comes first, so 0 or a number past the end never indexes the list.
  if (n >= 1 && n <= static_cast<int>(CarsOnLevelReward.size()))
    Preferences::Instance()->SetCurrentPlayer(CarsOnLevelReward[static_cast<size_t>(n - 1)].Carindex);
  else
    Log::warn("reward vehicle " + std::to_string(n) + " is not one of the " + std::to_string(CarsOnLevelReward.size()) +
              " offered: the aircraft in use is kept");
  start_routine(GoToWinScreenAfter(0.5));
}

Routine GameManager::GoToWinScreenAfter(double seconds) {
  co_await WaitSeconds(seconds);
  GoToWinScreenWithDelayOnVehicle();
}

// ---- Results: coins and the next level -------------------------------------------------------

void GameManager::btn_Next() {
  // One way on per won level: a second tap must neither pay twice nor skip a level.
  if (leavingForNext_) return;
  // Shared with nEXToNtWOx: the first of the two to be pressed shuts out the other, since each
  // would step the level on by itself.
  leavingForNext_ = true;
  close_bonus_offer();
  if (updatecoins* uc = updatecoins::Instance; uc && uc->coinAnim) uc->coinAnim->set_active(true);
  LevelManager* lm = level_manager();
  // The award needs 4 real seconds to be paid, but CoinsUpdate loads the next scene after 3
  // seconds of game time. At normal speed the coins are therefore still pending when the scene
  // goes, and on_destroy pays them. Removing that payment would lose the level's award.
  enaleAtarcction(score_ * (lm ? lm->curLevel : 1));
  // The award is still pending here, so this refresh does not include it yet.
  if (updatecoins::Instance) updatecoins::Instance->Coinsset();
  start_routine(CoinsUpdate());
}

// Once the panel is on its way to the next level the bonus advert may not start: the level is
// left before the advert ends, and the bonus would go with it unpaid.
void GameManager::close_bonus_offer() {
  if (claim) claim->interactable = false;
}

Routine GameManager::CoinsUpdate() {
  co_await WaitSeconds(3);
  // The stored level moves on before the load, because the new scene's on_start reads it to know
  // which level begins.
  LevelProgression::next_level_step(world().store(), level_count());
  if (loadingPanel) loadingPanel->set_active(true);
  world().scenes().load(kGameplayScene);
}

void GameManager::NEXTlVLrEWARD() { nEXToNtWOx(); }

// Goes on to the next level like btn_Next, after the same 3 s, but awards no coins itself.
void GameManager::nEXToNtWOx() {
  if (leavingForNext_) return;
  leavingForNext_ = true;
  close_bonus_offer();
  start_routine(nEXToNtWOxRoutine());
}

Routine GameManager::nEXToNtWOxRoutine() {
  co_await WaitSeconds(3);
  if (loadingPanel) loadingPanel->set_active(true);
  // Must stay ahead of the load, as in CoinsUpdate: the next scene takes its level from the store.
  LevelProgression::next_level_step(world().store(), level_count());
  world().scenes().load(kGameplayScene);
}

void GameManager::coinAddWithAnimation(int coins) { enaleAtarcction(coins); }

void GameManager::enaleAtarcction(int coins) {
  // Booked before the routine starts, so leaving the scene at any point of the wait finds the
  // coins here.
  pendingAward_ += coins;
  start_routine(enaleAtarcctionRoutine(coins));
}

Routine GameManager::enaleAtarcctionRoutine(int coins) {
  if (coinAttraction) coinAttraction->set_active(true);
  co_await WaitRealSeconds(4);  // runs on during a pause
  if (coinAttraction) coinAttraction->set_active(false);
  // Each routine takes off only its own amount, so overlapping awards stay booked until their own
  // wait ends. No wait separates this from the add below, so on_destroy cannot see the same coins
  // as both pending and paid.
  pendingAward_ -= coins;
  keys::score.add(world().store(), coins);
  // The result panel's balance is on screen while the coins land: it shows them.
  if (updatecoins* balance = updatecoins::Instance) balance->Coinsset();
}

// Paid straight into the store, without the animation or the pending sum.
void GameManager::GiveCoin() { keys::score.add(world().store(), 1000); }

void GameManager::GiveBullets(int amount) {
  // The store is the authority: the new total is built from the stored count, and the Bullets
  // field only mirrors it.
  Bullets = keys::Bullets.get(world().store()) + amount;
  keys::Bullets.set(world().store(), Bullets);
}

// ---- Cooldown indicators ---------------------------------------------------------------------

void GameManager::fillbuttonimg() {
  Log::info("Flip button end");
  start_routine(fillbuttonimgRoutine());
}

Routine GameManager::fillbuttonimgRoutine() {
  // Drains by a fixed amount per frame, not per second: from 0.5 it takes about 490 frames, so the
  // time depends on the frame rate. The dial is tested again each frame, so if it goes away the
  // loop ends and the button is still handed back.
  while (unfiller && unfiller->fill_amount > 0.01f) {
    unfiller->fill_amount -= 0.001f;
    co_await NextFrame{};
  }
  if (flipbutton) flipbutton->set_enabled(true);
  if (fakebtnimg) fakebtnimg->set_enabled(false);
  if (unfiller) unfiller->fill_amount = 0;
}

void GameManager::on_update() {
  // A press in a frame without a physics step is kept for the next step, so no press is lost.
  // While paused there are no steps and the dials stay as they are.
  if (last_step_frame_ == world().frame_count() || time().time_scale() <= 0) return;
  // Only a latch: run_cooldown consumes it at the next step. Several presses before that step
  // count as one.
  if (world().input().get_button_down(input_names::kRoll)) dodge_.down_unseen = true;
  if (world().input().get_button_down(input_names::kFire1)) missile_.down_unseen = true;
}

void GameManager::on_fixed_update() {
  // Marks the frame as having had a step, so on_update skips its latch: run_cooldown has read the
  // press itself. Without the mark the same press would be seen again at the next step and refill
  // the dial.
  last_step_frame_ = world().frame_count();
  // The last number is the drain per physics step: from a full dial, 0.001 lasts about 990 steps
  // for the roll and 0.01 about 99 for the missile.
  run_cooldown(input_names::kRoll, unfiller, fakebtnimg, flipbutton, Isflipon, 0.001f, dodge_);
  run_cooldown(input_names::kFire1, unfillerMissile, fakebtnimgMissile, missilebutton, IsMissileOn, 0.01f, missile_);
}

// One cooldown step, shared by both buttons. A press fills the dial, later steps drain it while
// the placeholder stands in for the touch button, and the last step swaps them back. The caller's
// running flag and Cooldown carry the state between steps.
void GameManager::run_cooldown(const char* button, Ref<Image>& dial, Ref<Image>& placeholder, Ref<Button>& touch,
                               bool& running, float step, Cooldown& c) {
  const bool down = world().input().get_button_down(button) || c.down_unseen;
  // Cleared as soon as it is read, so a latched press acts in one step only.
  c.down_unseen = false;
  if (down) {
    // A press during a running cooldown fills the dial again, so the wait starts over.
    if (dial) dial->fill_amount = 1;
    running = true;
  } else if (!running) {
    return;
  }
  // Without a dial there is nothing to time, so the touch button and placeholder stay as they are.
  if (!dial) return;
  if (dial->fill_amount > 0.01f) {
    // Repeated on every step, so the swap holds even if something else enables the button during
    // the cooldown.
    if (touch) touch->set_enabled(false);
    if (placeholder) placeholder->set_enabled(true);
    dial->set_enabled(true);
    dial->fill_amount -= step;
  } else {
    if (touch) touch->set_enabled(true);
    if (placeholder) placeholder->set_enabled(false);
    dial->set_enabled(false);
    // At rest the dial is hidden but full, so unfillerFill and unfillerMissileFill read 1, not 0,
    // once a cooldown has ended here.
    dial->fill_amount = 1;
    running = false;
  }
}

}  // namespace sky
