/*
 * Takes the player from the splash to the menu, through the privacy question if it has no accepted
 * answer yet. on_start picks the path: a returning player goes straight into the timed chain,
 * while a new one waits until privacyOk starts it. The chain runs startGame, coDelay and
 * delayFillMount and ends in load_menu. A press or skipIntro cuts it short, and load_menu is the
 * one way out, so whichever route gets there first wins.
 */
#include "game/scene_flow/splash_scene.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/platform/platform_services.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/shared/scene_names.hpp"
#include "game/services/web_links.hpp"

namespace sky {


void SplashScene::bind(Binder<SplashScene>& b) {
  b.op("privacyOk", &SplashScene::privacyOk);
  b.op("startGame", &SplashScene::startGame);
  b.op("skipButton", &SplashScene::skipButton);
  b.op("myCo", &SplashScene::myCo);
  b.op("OpenPrivacyPolicy", &SplashScene::OpenPrivacyPolicy);
  b.field("privacyPanel", &SplashScene::privacyPanel);
  b.field("loading", &SplashScene::loading);
  b.field("loadingScreen", &SplashScene::loadingScreen);
  b.field("textObj", &SplashScene::textObj);
  b.field("acceptButton", &SplashScene::acceptButton);
}

void SplashScene::on_created() { instance = this; }
void SplashScene::on_destroy() {
  // Cleared only if it still points here, so a splash created before this one is destroyed keeps
  // its place.
  if (instance == this) instance = nullptr;
}

void SplashScene::on_enable() {
  // Developer chatter stops here for the rest of the run; warnings about bad input still reach
  // the log.
  Log::set_min_level(LogLevel::Warning);
  PreferenceStore& store = world().store();
  // Tests the balance, not whether the player is new: any balance of zero or less becomes 500 on
  // showing the splash.
  if (keys::score.get(store) <= 0) keys::score.set(store, kStartingCoins);
}

void SplashScene::on_start() {
  PreferenceStore& store = world().store();
  keys::banner.set(store, 0);
  // Anything but an accepted flag asks again: a damaged value must not leave the splash stuck.
  const bool accepted = keys::privacy.is_set(store);
  if (privacyPanel) privacyPanel->set_active(!accepted);
  if (loading) loading->set_active(accepted);
  skip_ = PressSkip(world());
  if (accepted) {
    if (skipIntro) load_menu();
    else start_routine(startVideo());
  }
  if (AnalyticsService* a = world().services().analytics) a->log_event("game_start");
}

Routine SplashScene::startVideo() {
  co_await WaitSeconds(3);
  if (textObj) textObj->set_active(true);
  // The returning path adds up as 3 + 2 + 1 + 3.5 = 9.5 s.
  invoke("startGame", 2);
  invoke("skipButton", 5);
}

void SplashScene::privacyOk() {
  PreferenceStore& store = world().store();
  if (privacyPanel) privacyPanel->set_active(false);
  keys::privacy.set(store, 1);
  skip_ = PressSkip(world());  // the press that accepted only accepts
  if (textObj) textObj->set_active(true);
  if (loadingScreen) loadingScreen->set_active(true);
  if (skipIntro) load_menu();
  else {
    // Here the sum is 0.1 + 1 + 3.5 = 4.6 s, as the caption is already showing.
    invoke("startGame", 0.1f);
    invoke("skipButton", 5);
  }
  keys::tutDone.set(store, 1);
  keys::tutDoneSpin.set(store, 1);
}

void SplashScene::startGame() {
  if (textObj) textObj->set_active(false);
  start_routine(coDelay());
}

Routine SplashScene::coDelay() {
  co_await WaitSeconds(1);
  start_routine(delayFillMount());
}

void SplashScene::myCo() { start_routine(delayFillMount()); }

Routine SplashScene::delayFillMount() {
  co_await WaitSeconds(3.5);
  load_menu();
}

// A press goes on to the menu at once, but only once the privacy question has its answer.
void SplashScene::on_update() {
  if (leaving_ || !skip_.pressed() || (privacyPanel && privacyPanel->active_in_hierarchy())) return;
  // skipIntro refers to the shared intro_skip::requested, so the press is remembered beyond this
  // object.
  skipIntro = true;
  load_menu();
}

void SplashScene::load_menu() {
  if (leaving_) return;
  // Delayed steps may still be pending when a press leaves early; this flag turns their later
  // calls into nothing.
  leaving_ = true;
  world().scenes().load(scene_names::kSelectHelicopter);
}

void SplashScene::OpenPrivacyPolicy() {
  WebLinks::open(*this, WebLinks::load().privacy_policy, "the privacy policy");
}

}  // namespace sky
