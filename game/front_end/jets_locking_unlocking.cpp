/*
 * Browses the aircraft, shows whether the current one is owned, and sells locked ones for coins.
 * The next, previous and direct choices all go through browse, which stores the index and then has
 * resetJets swap the model and initializeSelection set up the buttons, price and name. Those two
 * read the index back from the store through current(), so it must be written first.
 * initializeSelection also raises islerp, which lets on_update ease the stat bars towards the new
 * aircraft's figures over the following frames.
 */
#include "game/front_end/jets_locking_unlocking.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/player_data/coin_shortfall.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/preferences.hpp"

namespace sky {
namespace {
// Reads a list without trusting its length: an index outside it gives a default value, such as 0
// for a price or an empty string for a name. The lists are filled separately and may be shorter
// than kAircraftCount.
template <class T>
T at(const std::vector<T>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : T{};
}
}  // namespace


void jetsLockingUnlocking::bind(Binder<jetsLockingUnlocking>& b) {
  b.op("nextJet", &jetsLockingUnlocking::nextJet);
  b.op("priviousJet", &jetsLockingUnlocking::priviousJet);
  b.op("PlayerIndexSet", &jetsLockingUnlocking::PlayerIndexSet);
  b.op("unlockWithCoin", &jetsLockingUnlocking::unlockWithCoin);
  b.op("initializeSelection", &jetsLockingUnlocking::initializeSelection);
  b.op("resetJets", &jetsLockingUnlocking::resetJets);
  b.field("unlockButtons", &jetsLockingUnlocking::unlockButtons);
  b.field("playButton", &jetsLockingUnlocking::playButton);
  b.field("priceTextObj", &jetsLockingUnlocking::priceTextObj);
  b.field("priceText", &jetsLockingUnlocking::priceText);
  b.field("Jets", &jetsLockingUnlocking::Jets);
  b.field("ImageLocking", &jetsLockingUnlocking::ImageLocking);
  b.field("islerp", &jetsLockingUnlocking::islerp);
  b.field("health", &jetsLockingUnlocking::health);
  b.field("efficiency", &jetsLockingUnlocking::efficiency);
  b.field("speed", &jetsLockingUnlocking::speed);
  b.field("radar", &jetsLockingUnlocking::radar);
  b.field("price", &jetsLockingUnlocking::price);
  b.field("healthSlider", &jetsLockingUnlocking::healthSlider);
  b.field("buyButton", &jetsLockingUnlocking::buyButton);
  b.field("PlayerIndexSetter", &jetsLockingUnlocking::PlayerIndexSetter);
  b.field("nameText", &jetsLockingUnlocking::nameText);
  // These three are computed when asked for, and give 0 or an empty string while the slider or
  // image is not linked.
  b.field_fn("healthBar", [](jetsLockingUnlocking& j) { return j.healthSlider ? j.healthSlider->value() : 0.0f; });
  b.field_fn("speedBar", [](jetsLockingUnlocking& j) { return j.SpeedSlider ? j.SpeedSlider->value() : 0.0f; });
  b.field_fn("buyPicture", [](jetsLockingUnlocking& j) { return j.buyButton ? j.buyButton->sprite : std::string(); });
}

void jetsLockingUnlocking::on_created() { instance = this; }
void jetsLockingUnlocking::on_destroy() {
  // Only the object still registered clears the pointer, so destroying an older one does not
  // unregister its successor.
  if (instance == this) instance = nullptr;
}

// A stored index outside 0 to 7 is replaced by 0 in the store as well, so the warning is not
// repeated at each later read.
int jetsLockingUnlocking::current() {
  PreferenceStore& s = world().store();
  const int cur = keys::cureentJet.get(s);
  if (cur >= 0 && cur < kAircraftCount) return cur;
  Log::warn("stored aircraft index " + std::to_string(cur) + " is outside the hangar: showing aircraft 0");
  keys::cureentJet.set(s, 0);
  return 0;
}

void jetsLockingUnlocking::on_start() {
  PreferenceStore& s = world().store();
  // The first aircraft is marked as owned at every start, so there is one to fly even with a new
  // store.
  s.set_int(jet_key(0), 1);
  // The hangar opens on the aircraft chosen for play, replacing whichever one was last browsed.
  // current() on the next line then corrects the value if it is out of range.
  keys::cureentJet.set(s, Preferences::Instance()->GetCurrentPlayer());
  PlayerIndexSetter = current();
  started_ = true;
  initializeSelection();
  resetJets();
}

void jetsLockingUnlocking::on_enable() {
  // An enable that comes before on_start is ignored, because the starting index has not been
  // stored yet; on_start does the same setup itself.
  if (started_) initializeSelection();
}

void jetsLockingUnlocking::initializeSelection() {
  const int cur = current();
  PreferenceStore& s = world().store();
  if (s.get_int(jet_key(cur)) == 1) {
    for (auto& o : unlockButtons) show(o, false);
    show(at(ImageLocking, cur), false);
    show(playButton, true);
    show(priceTextObj, false);
    // Showing an owned aircraft is enough to choose it for play. A locked one takes the other
    // branch and leaves the earlier choice in place.
    Preferences::Instance()->SetCurrentPlayer(cur);
  } else {
    for (auto& o : unlockButtons) show(o, true);
    show(priceTextObj, true);
    if (Text* t = priceText.get()) t->text = std::to_string(at(price, cur));
    show(playButton, false);
  }
  if (Text* t = nameText.get()) t->text = at(names, cur);
  islerp = true;
}

void jetsLockingUnlocking::resetJets() {
  // All models are hidden first, so the previous one needs no tracking and at most one stays
  // visible.
  for (auto& o : Jets) show(o, false);
  show(at(Jets, current()), true);
}

void jetsLockingUnlocking::browse(int index, bool swap_buy_picture) {
  if (swap_buy_picture)
    if (Image* img = buyButton.get()) img->sprite = index < kFirstAeroplane ? imageUnlockHelicopter : imageUnlockAeroplane;
  PlayerIndexSetter = index;
  // This must come before the two calls below, which take the index from the store and would
  // otherwise show the previous aircraft.
  keys::cureentJet.set(world().store(), index);
  resetJets();
  initializeSelection();
  if (MainMenuUI* menu = MainMenuUI::instance) menu->btnclickSound();
}

void jetsLockingUnlocking::nextJet() {
  const int next = PlayerIndexSetter + 1;
  // From index 7, next is 8, which is past the last aircraft and wraps to 0.
  browse(next > kAircraftCount - 1 ? 0 : next, true);
}

// Going back from the first aircraft lands on the seventh, not the last: kept as the game has
// always done it (the eighth is reached going forward).
void jetsLockingUnlocking::priviousJet() {
  const int prev = PlayerIndexSetter - 1;
  browse(prev < 0 ? kAircraftCount - 2 : prev, true);
}

void jetsLockingUnlocking::PlayerIndexSet(int PlayerNumber) {
  // Rejected before anything is written, so a bad number leaves the shown aircraft and the stored
  // index as they were.
  if (PlayerNumber < 0 || PlayerNumber >= kAircraftCount) {
    Log::warn("no aircraft " + std::to_string(PlayerNumber) + " in the hangar");
    return;
  }
  browse(PlayerNumber, false);
}

void jetsLockingUnlocking::unlockWithCoin() {
  PreferenceStore& s = world().store();
  const int cur = current();
  const int coins = keys::score.get(s);
  const int p = at(price, cur);
  // Coins equal to the price are not enough: the purchase needs more than the price.
  if (coins <= p) {
    Log::error("not enough coins");
    const std::string name = at(names, cur);
    // Without a name in the roster the message falls back to "This aircraft". With a price of 500
    // it says more than 500 coins are needed, which agrees with the test above: 500 is refused and
    // 501 leaves 1.
    CoinShortfall::tell(world(), (name.empty() ? std::string("This aircraft") : "The " + name) + " needs more than " +
                                     std::to_string(p) + " coins",
                        CoinShortfall::Where::Menu);
    return;
  }
  // Ownership is written before initializeSelection, which reads this key to decide between the
  // play button and the price.
  s.set_int(jet_key(cur), 1);
  initializeSelection();
  // The price is widened to 64 bits before it is negated, so the negation cannot overflow an int.
  keys::score.add(s, -int64_t{p});
}

void jetsLockingUnlocking::on_update() {
  const int i = std::clamp(PlayerIndexSetter, 0, kAircraftCount - 1);
  Slider* h = healthSlider.get();
  // The health bar drives the animation: without it none of the four bars moves.
  if (!h) return;
  const float target = at(health, i);
  if (islerp && h->value() != target) {
    // Each frame covers a share of the remaining distance, half the frame time in seconds. A frame
    // of 0.02 s gives 0.01, so a bar at 50 heading for 100 moves to 50.5. The upper clamp keeps a
    // very long frame from overshooting the target.
    const float t = std::clamp(time().delta_time() * 0.5f, 0.0f, 1.0f);
    auto step = [t](Slider* s, float to) {
      if (s) s->set_value_without_notify(s->value() + (to - s->value()) * t);
    };
    step(h, target);
    step(radrSlider.get(), at(radar, i));
    step(SpeedSlider.get(), at(speed, i));
    step(EfficiencySlider.get(), at(efficiency, i));
  }
  if (h->value() == target) islerp = false;
}

}  // namespace sky
