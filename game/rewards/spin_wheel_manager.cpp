#include "game/rewards/spin_wheel_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/rewards/particle_image.hpp"
#include "game/rewards/spintimer.hpp"

namespace sky {
namespace {

// What each slice pays, in slice order: coins, the prize picture (an index of the spin panel's
// prize pictures), the panel's title, message and button text.
struct Prize {
  int coins;
  // Copied to spintimer::CoinsToAdd; -1 marks an extra spin, which keeps the start button on and
  // makes the claim button skip the coin count-up.
  int coinsToAdd;
  bool extraSpin;
  int picture;
  const char* title;
  const char* message;
  const char* button;
};
// The row number is the slice number, and OnFinishedSpin checks against the same 12, so a change
// in the row count has to be made there too.
constexpr Prize kPrizes[12] = {
    {1000, 1000, false, 11, "Congratulations", "You Won 1000 Coins", "Claim"},
    {0, 0, false, 6, "So Close", "Better Luck Next Time", "Close"},
    {3000, 3000, false, 2, "Congratulations", "You Won 3000 Coins", "Claim"},
    {500, 500, false, 3, "Congratulations", "You Won 500 Coins", "Claim"},
    {0, -1, true, 4, "Not Bad", "You Got Another Spin, Try Again", "Claim"},
    {7500, 7500, false, 5, "Congratulations", "You Won 7500 Coins", "Claim"},
    {1000, 1000, false, 11, "Congratulations", "You Won 1000 Coins", "Claim"},
    {0, -1, true, 4, "Not Bad", "You Got Another Spin, Try Again", "Claim"},
    {500, 500, false, 8, "Congratulations", "You Won 500 Coins", "Claim"},
    {10000, 10000, false, 9, "Congratulations", "You Won 10000 Coins", "Claim"},
    {3000, 3000, false, 2, "Congratulations", "You Won 3000 Coins", "Claim"},
    {50000, 50000, false, 11, "Congratulations", "You Won 50000 Coins", "Claim"},
};

// Fast at first, slow at the end: at half the time (t = 0.5) the wheel has done 1 - 0.0625 =
// 0.9375 of its way.
float ease_out(float t) { return 1 - std::pow(1 - t, 4.0f); }

}  // namespace

void SpinWheelManager::bind(Binder<SpinWheelManager>& b) {
  b.op("OnSpinButtonClick", &SpinWheelManager::OnSpinButtonClick);
  b.op("SpinTo", &SpinWheelManager::SpinTo);
  b.op("OnFinishedSpin", &SpinWheelManager::OnFinishedSpin);
  b.field("isSpinning", &SpinWheelManager::isSpinning);
  b.field("isSpinningFianl", &SpinWheelManager::isSpinningFianl);
  b.field("selectedItem", &SpinWheelManager::selectedItem);
  b.field("sorry", &SpinWheelManager::sorry);
  b.field("startButton", &SpinWheelManager::startButton);
  b.field("angle", &SpinWheelManager::angle);
  b.field("ticks", &SpinWheelManager::ticks);
  b.field_fn("sliceCount", [](SpinWheelManager& w) { return static_cast<int>(w.slices.size()); });
  b.field_fn("tickSounds", [](SpinWheelManager& w) { return w.tickAudio ? w.tickAudio->one_shot_count() : 0; });
}

void SpinWheelManager::on_start() {
  if (static_cast<int>(slices.size()) < kMinSlices)
    Log::warn("the prize wheel has " + std::to_string(slices.size()) + " slices; it needs at least 3 to turn");
  spinRounds = std::max(spinRounds, kMinRounds);
  place_items();
}

// Lays the chances end to end and finds the stretch the number falls in. With chances 1, 1, 2 and
// unit 0.5, x starts at 2, drops to 1, then 0, then -2, giving slice 2. Negative chances count as
// zero, and if no chance is above zero the answer is slice 0.
int SpinWheelManager::pick_slice(double unit) const {
  double total = 0;
  for (const auto& s : slices) total += std::max(0.0f, s.chance);
  if (total <= 0) return 0;
  double x = unit * total;
  for (size_t i = 0; i < slices.size(); ++i) {
    x -= std::max(0.0f, slices[i].chance);
    if (x < 0) return static_cast<int>(i);
  }
  // Reached when x never falls below zero, as with a unit of exactly 1 or through rounding.
  return static_cast<int>(slices.size()) - 1;
}

void SpinWheelManager::OnSpinButtonClick() {
  if (isSpinning || isSpinningFianl) return;
  spin(pick_slice(world().random_range(0.0f, 1.0f)));
}

void SpinWheelManager::SpinTo(int slice) {
  if (isSpinning || isSpinningFianl) return;
  if (slice < 0 || slice >= static_cast<int>(slices.size())) {
    Log::warn("the wheel has no slice " + std::to_string(slice));
    return;
  }
  spin(slice);
}

void SpinWheelManager::spin(int slice) {
  if (static_cast<int>(slices.size()) < kMinSlices) return;
  const float step = 360.0f / static_cast<float>(slices.size());
  // Slice i rests under the handle when the wheel has turned -i slices (mod a round).
  const float base = std::ceil(angle / 360.0f) * 360.0f;
  // With 12 slices the step is 30, so slice 3 rests at 270. Starting from angle 270, base is 360,
  // and five rounds make target_ 360 + 1800 + 270 = 2430, which is 270 again after whole rounds
  // are taken off.
  const float rest = std::fmod(360.0f - static_cast<float>(slice) * step, 360.0f);
  isSpinning = isSpinningFianl = true;
  selectedItem = slice;
  target_ = base + static_cast<float>(std::max(spinRounds, kMinRounds)) * 360.0f + rest;
  start_routine(Turn(angle, target_));
  if (spintimer* st = spintimer::instance) {
    // Leaving mid-turn would stop the wheel with the spin paid and no prize.
    if (st->backbutton) st->backbutton->interactable = false;
    // Charges the spin: onclick takes one from the free-spin count.
    st->onclick();
  }
}

Routine SpinWheelManager::Turn(float from, float to) {
  const float step = 360.0f / static_cast<float>(slices.size());
  // Half a step is added so that the count changes midway between two slices: with a step of 30,
  // angle 14 still counts as 0 and angle 16 as 1.
  int passed = static_cast<int>(std::floor((from + step / 2) / step));
  float kick = 0;
  for (float t = 0; t < spinSeconds;) {
    co_await NextFrame{};
    const float dt = time().delta_time();
    // Capped so that the last frame lands exactly on the end angle.
    t = std::min(spinSeconds, t + dt);
    angle = from + (to - from) * ease_out(spinSeconds > 0 ? t / spinSeconds : 1);
    const int now = static_cast<int>(std::floor((angle + step / 2) / step));
    if (now != passed) {
      // A long frame can pass several slices; all are counted, but one sound is played.
      ticks += now - passed;
      passed = now;
      kick = 1;
      if (tickAudio) tickAudio->play_one_shot("spin_tick");
    }
    // The kick fades from 1 to 0 in an eighth of a second.
    kick = std::max(0.0f, kick - dt * 8);
    if (handle) handle->rotation_degrees = -28 * kick;  // the handle flicks back and drops again
    place_items();
  }
  come_to_rest();
}

void SpinWheelManager::come_to_rest() {
  // Taken from target_, not from the current angle, so a turn cut short still ends on the chosen
  // slice.
  angle = std::fmod(target_, 360.0f);
  place_items();
  if (handle) handle->rotation_degrees = 0;
  // Cleared before the prize is paid, so on_disable cannot pay the same spin again.
  isSpinning = isSpinningFianl = false;
  OnFinishedSpin();
}

void SpinWheelManager::on_disable() {
  // Closed mid-turn (the back key): the wheel stops on the slice it was drawn to and pays, so
  // a spin is neither lost nor taken back to try again.
  if (isSpinning || isSpinningFianl) come_to_rest();
}

void SpinWheelManager::on_quit() {
  // The game ends mid-turn (QUIT, the window closed, a stop signal): the spin was paid at the
  // press and the slice drawn then, so the wheel rests there and pays before the last flush,
  // while the panel and its prize texts are all still there to take it.
  if (isSpinning || isSpinningFianl) come_to_rest();
}

void SpinWheelManager::place_items() {
  if (wheel) wheel->rotation_degrees = angle;
  if (slices.empty()) return;
  const float step = 360.0f / static_cast<float>(slices.size());
  for (size_t i = 0; i < sliceItems.size(); ++i) {
    UiRect* r = sliceItems[i] ? sliceItems[i]->get<UiRect>() : nullptr;
    if (!r) continue;
    const float a = (static_cast<float>(i) * step + angle) * 3.14159265f / 180.0f;
    // Angles run clockwise from the top and negative y is up: at angle 0 with radius 150, slice 0
    // sits at (0, -150), and at angle 90 at (150, 0).
    r->position = {std::sin(a) * itemRadius, -std::cos(a) * itemRadius};
  }
}

void SpinWheelManager::OnFinishedSpin() {
  spintimer* st = spintimer::instance;
  PreferenceStore& s = world().store();
  if (selectedItem < 0 || selectedItem >= 12) {
    // No prize row: the spin is given back rather than lost.
    Log::warn("the wheel stopped on slice " + std::to_string(selectedItem) + ", which has no prize: the spin is returned");
    keys::MyFreeSpins.add(s, 1);
    if (startButton) startButton->interactable = true;
    return;
  }
  const Prize& p = kPrizes[selectedItem];
  if (p.coins > 0) keys::score.add(s, p.coins);
  spintimer::CoinsToAdd = p.coinsToAdd;
  if (p.extraSpin) keys::MyFreeSpins.add(s, 1);
  if (p.coins == 0) sorry = true;
  if (st) {
    st->set_reward_image(p.picture);
    if (st->CongratsPanelTitle) st->CongratsPanelTitle->text = p.title;
    if (st->CongratsRewardText) st->CongratsRewardText->text = p.message;
    if (st->ClaimCloseButtonText) st->ClaimCloseButtonText->text = p.button;
  }
  if (happyParticle) happyParticle->Play();
  if (startButton) startButton->interactable = spintimer::CoinsToAdd == -1;
  if (st) {
    if (spintimer::CoinsToAdd == -1 && st->arrow) st->arrow->set_active(true);
    if (st->backbutton) st->backbutton->interactable = true;
    if (st->watchadforspin) st->watchadforspin->set_active(true);
    st->start_panel_wait();
  }
  if (winAudio) winAudio->play();
}

}  // namespace sky
