/*
 * Runs the spin panel: it keeps the count of free spins, adds a daily one, shows the wait between
 * advert spins and presents what the wheel paid. on_update polls the store and the wheel to set
 * the button, counter and rings, while CheckTimer renews the wait text once a second. A turn
 * starts in SpinWheelManager, which calls onclick to take the spin; at rest it sets CoinsToAdd and
 * the prize texts and calls start_panel_wait. ClaimSpinRewardButton then acts on CoinsToAdd.
 */
#include "game/rewards/spintimer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/date_time_extension.hpp"
#include "game/player_data/moment_text.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/rewards/particle_image.hpp"
#include "game/rewards/reward_countdown.hpp"
#include "game/rewards/rotation_animator.hpp"
#include "game/rewards/spin_wheel_manager.hpp"

namespace sky {

// The last result, shared with the wheel: above 0 is the coins won, 0 is no prize and -1 is
// another spin. OnFinishedSpin and watchtospin write it, ClaimSpinRewardButton reads it.
int32_t spintimer::CoinsToAdd = 0;

void spintimer::bind(Binder<spintimer>& b) {
  b.op("onclick", &spintimer::onclick);
  b.op("watchtospin", &spintimer::watchtospin);
  b.op("ClaimSpinRewardButton", &spintimer::ClaimSpinRewardButton);
  b.op("panelon", &spintimer::panelon);
  b.op("soundmainmenu", &spintimer::soundmainmenu);
  b.field("bgMuscis", &spintimer::bgMuscis);
  b.field("spinButton", &spintimer::spinButton);
  b.field("watchadforspin", &spintimer::watchadforspin);
  b.field("arrow", &spintimer::arrow);
  b.field("congratspanel", &spintimer::congratspanel);
  b.field("confetti", &spintimer::confetti);
  b.field("backbutton", &spintimer::backbutton);
  b.field("timeText", &spintimer::timeText);
  b.field("CoinsDisplayText", &spintimer::CoinsDisplayText);
  b.field("CoinsAttractor", &spintimer::CoinsAttractor);
  b.field("CongratsPanelTitle", &spintimer::CongratsPanelTitle);
  b.field("CongratsRewardText", &spintimer::CongratsRewardText);
  b.field("ClaimCloseButtonText", &spintimer::ClaimCloseButtonText);
  b.field("SpinCounter", &spintimer::SpinCounter);
  b.field("RewardImage", &spintimer::RewardImage);
  b.field("Timmer", &spintimer::Timmer);
  b.field("ispining", &spintimer::ispining);
  b.field_fn("CoinsToAdd", [](spintimer&) { return CoinsToAdd; });
  b.field_fn("canSpin", [](spintimer& t) {
    const Button* b = t.spinButton ? t.spinButton->get<Button>() : nullptr;
    return b && b->interactable;
  });
  b.field_fn("rewardPicture", [](spintimer& t) { return t.RewardImage ? t.RewardImage->sprite : std::string(); });
}

void spintimer::on_created() { instance = this; }

void spintimer::on_destroy() {
  show(bgMuscis, true);
  // Cleared only if it is still this panel, so a newer one that has registered itself stays
  // reachable.
  if (instance == this) instance = nullptr;
}

void spintimer::on_start() {
  spinWheelManager = world().find_object_of_type<SpinWheelManager>(true);
  if (!spinWheelManager) Log::warn("spin panel: no prize wheel in the scene");
  if (CircleAnimations) {
    const auto& kids = CircleAnimations->children();
    Ref<RotationAnimator>* slots[3] = {&circle01, &circle02, &circle03};
    // With fewer than three children the remaining refs stay empty, and on_update skips them.
    for (size_t i = 0; i < 3 && i < kids.size(); ++i) *slots[i] = kids[i]->get<RotationAnimator>();
  }
  PreferenceStore& s = world().store();
  if (keys::SpinFirstTime.get(s) == 0) {
    keys::SpinFirstTime.set(s, 1);
    show(Timmer, false);
  }
  // The day of the first automatic spin starts at the first-ever open. Left empty, the key would
  // read as "now" again at every menu visit and the spin would only come to a panel kept open
  // for a whole day; text that does not parse is replaced the same way.
  const std::optional<LocalDateTime> saved = MomentText::saved_last_reward_time();
  lastRewardTime = saved.value_or(MomentText::now());
  if (!saved) keys::LastRewardTime.set(s, MomentText::format(lastRewardTime));
}

void spintimer::on_enable() {
  PreferenceStore& s = world().store();
  if (CoinsDisplayText) CoinsDisplayText->text = std::to_string(keys::score.get(s));
  if (ispining) show(watchadforspin, true);
  // on_disable stopped the previous timer, so each opening starts a new one that reads the time
  // left afresh.
  start_routine(CheckTimer());
  if (reward_countdown::remaining_seconds() > 0) show(watchadforspin, true);
  show(bgMuscis, false);
  if (keys::MyFreeSpins.get(s) >= 1) {
    show(watchadforspin, true);
    show(arrow, true);
  }
}

void spintimer::on_disable() {
  stop_all_routines();
  show(bgMuscis, true);
}

void spintimer::on_update() {
  PreferenceStore& s = world().store();
  const bool turning = spinWheelManager && (spinWheelManager->isSpinning || spinWheelManager->isSpinningFianl);
  const int spins = keys::MyFreeSpins.get(s);
  // Set again on every update, so a value written elsewhere, as by the wheel in OnFinishedSpin,
  // lasts only until the next one. Both wheel flags count as turning, which blocks a second press.
  if (Button* b = spinButton ? spinButton->get<Button>() : nullptr) b->interactable = spins > 0 && !turning;
  for (auto* c : {&circle01, &circle02, &circle03})
    if (*c) (*c)->set_enabled(turning);
  if (SpinCounter) SpinCounter->text = "SPINS : " + std::to_string(spins);
  // The "no spin left" sign follows the count, so a spin won or granted takes it away again.
  show(Timmer, spins <= 0);

  const LocalDateTime now = MomentText::now();
  // Positive when the last grant lies in the past: 86399 seconds still waits, 86400 grants a spin.
  const int64_t since = seconds_between(now, lastRewardTime);
  if (since < 0) {
    // The clock was set back past the last grant: the day starts again from now instead of
    // holding the free spin until the clock catches up.
    Log::warn("\"LastRewardTime\" lies ahead of the clock: the next free spin comes a day from now");
    lastRewardTime = now;
    keys::LastRewardTime.set(s, MomentText::format(now));
  } else if (since >= 24 * 3600) {
    // One spin however long the gap: after three days away the count goes from 2 to 3, not to 5,
    // because the new day starts from now.
    keys::MyFreeSpins.set(s, spins + 1);
    lastRewardTime = now;
    keys::LastRewardTime.set(s, MomentText::format(now));
    s.flush();
  }
}

// Two CheckTimer routines would both write timeText, so the old one is stopped first. This stops
// the panel's other routines too, including a prize panel still in its half-second wait.
void spintimer::restart_timer() {
  stop_all_routines();
  start_routine(CheckTimer());
}

// Takes the spin for a turn the wheel has just begun. Only a turn that follows an advert spin
// (ispining set by watchtospin) starts a new wait; a turn on a daily or won spin leaves the saved
// date alone.
void spintimer::onclick() {
  PreferenceStore& s = world().store();
  if (ispining) {
    ispining = false;
    show(arrow, false);
    // Saved before restart_timer, so the new CheckTimer starts with this deadline in place.
    DateTimeExtension::SaveDate(add_seconds(MomentText::now(), int64_t{reward_countdown::kWaitMinutes} * 60),
                                keys::SavedDate.name);
    restart_timer();
  }
  show(arrow, false);
  const int left = keys::MyFreeSpins.get(s) - 1;
  keys::MyFreeSpins.set(s, left);
  if (left <= 0) show(Timmer, true);
  show(watchadforspin, false);
}

// Grants the advert's spin and reuses the prize panel to announce it. The wait for the next advert
// does not start here but in onclick, when the spin is used.
void spintimer::watchtospin() {
  PreferenceStore& s = world().store();
  ispining = true;
  show(arrow, true);
  show(watchadforspin, true);
  keys::MyFreeSpins.add(s, 1);
  if (timeText) timeText->text = "Collect Reward!!";
  // A CheckTimer still counting would overwrite the text just set within a second.
  stop_all_routines();
  // Not a coin prize, so closing the panel skips the coin animation.
  CoinsToAdd = -1;
  set_reward_image(10);
  if (CongratsPanelTitle) CongratsPanelTitle->text = "Reward Granted";
  if (CongratsRewardText) CongratsRewardText->text = "You've Got a Free Spin";
  if (ClaimCloseButtonText) ClaimCloseButtonText->text = "Close";
  show(congratspanel, true);
}

// An index outside rewardSprites keeps the picture shown before.
void spintimer::set_reward_image(int index) {
  if (!RewardImage) return;
  if (index >= 0 && index < static_cast<int>(rewardSprites.size())) RewardImage->sprite = rewardSprites[index];
  else Log::once("spin-reward-picture", "spin panel: no prize picture " + std::to_string(index));
}

void spintimer::ClaimSpinRewardButton() {
  show(congratspanel, false);
  show(confetti, false);
  // The no-prize 0 and the extra-spin -1 just close the panel. For a coin prize the wheel has
  // already added the coins to the score in OnFinishedSpin, before this button is pressed.
  if (CoinsToAdd <= 0) return;
  show(CoinsAttractor, true);
  if (CoinsAttractor && !CoinsAttractor->children().empty())
    if (auto* p = CoinsAttractor->children()[0]->get<ParticleImage>()) p->Play();
  start_routine(reward_countdown::CoinsIncrement(CoinsDisplayText, &world().store(), CoinsToAdd));
}

void spintimer::panelon() { start_panel_wait(); }
void spintimer::start_panel_wait() {
  // A closed panel has its routines stopped by on_disable, so the half-second wait is used only
  // while it is open.
  if (game_object().active_in_hierarchy()) {
    start_routine(wiatforpanle());
    return;
  }
  // The panel was closed while the wheel turned: the prize waits for it when it opens again.
  show(congratspanel, true);
}

void spintimer::soundmainmenu() {
  // The wheel sets sorry but does not clear it. Until it is cleared here, later wins show no
  // confetti either.
  if (spinWheelManager) spinWheelManager->sorry = false;
}

Routine spintimer::wiatforpanle() {
  co_await WaitSeconds(0.5);
  show(congratspanel, true);
  // sorry is set for every prize without coins, so an extra spin gets no confetti, just like a
  // lost turn.
  if (!(spinWheelManager && spinWheelManager->sorry)) show(confetti, true);
}

// Counts the wait down and then offers the advert again. With no time left the loop is skipped and
// the offer shows at once.
Routine spintimer::CheckTimer() {
  int64_t left = reward_countdown::remaining_seconds();
  if (left > 0) {
    show(arrow, false);
  } else {
    show(arrow, true);
    if (timeText) timeText->text = "Collect Reward!!";
  }
  while (left > 0) {
    // Read anew on each pass instead of counted down, so late wake-ups do not add up. From 2
    // seconds the text runs through 2, 1 and 0, and the 0 stays for a second before the collect
    // text replaces it.
    left = reward_countdown::remaining_seconds();
    if (timeText) timeText->text = reward_countdown::wait_text(left);
    co_await WaitSeconds(1);
  }
  show(arrow, true);
  show(watchadforspin, true);
  if (timeText) timeText->text = "Collect Reward!!";
}

}  // namespace sky
