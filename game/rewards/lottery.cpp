#include "game/rewards/lottery.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/player_data/coin_shortfall.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/rewards/particle_image.hpp"
#include "game/rewards/reward_countdown.hpp"

namespace sky {
namespace {

struct SymbolPrize {
  int coins;
  const char* text;
};
// Rows are indexed by symbol number, the same index used for imageTypes, so the two lists must
// keep the same order.
constexpr SymbolPrize kPrizes[] = {{500, "You Won 500 Coins"},
                                   {5000, "You Won 5000 Coins"},
                                   {10000, "You Won 10000 Coins"},
                                   {500, "You Won 500 Coins"},
                                   {50000, "You Won 50000 Coins"}};
constexpr int kPrizeCount = static_cast<int>(std::size(kPrizes));

}  // namespace


void lottery::bind(Binder<lottery>& b) {
  b.op("StartLottery", &lottery::StartLottery);
  b.op("watchadforfreespin", &lottery::watchadforfreespin);
  b.op("ShowReward", &lottery::ShowReward);
  b.op("ShowTryAgainPanel", &lottery::ShowTryAgainPanel);
  b.op("CustomClaimButton", &lottery::CustomClaimButton);
  b.op("CloseCoinsEffects", &lottery::CloseCoinsEffects);
  b.op("getrewardbutt", &lottery::getrewardbutt);
  b.field("rewardPanel", &lottery::rewardPanel);
  b.field("tryAgainPanel", &lottery::tryAgainPanel);
  b.field("notenoughcoinspanel", &lottery::notenoughcoinspanel);
  b.field("spinbuttontwo", &lottery::spinbuttontwo);
  b.field("backbutton", &lottery::backbutton);
  b.field("rewardText", &lottery::rewardText);
  b.field("wintext", &lottery::wintext);
  b.field("CoinsText", &lottery::CoinsText);
  b.field("counter", &lottery::counter);
  b.field("lastindex", &lottery::lastindex);
  b.field("currentIndex", &lottery::currentIndex);
  b.field("coinsToAdd", &lottery::coinsToAdd);
  b.field("isWin", &lottery::isWin);
  b.field_fn("reels", [](lottery& l) {
    std::string out;
    for (const auto& img : l.images) out += (out.empty() ? "" : " ") + (img ? img->sprite : std::string("-"));
    return out;
  });
}

void lottery::on_created() { instance = this; }
void lottery::on_destroy() {
  show(BgMusic, true);
  if (instance == this) instance = nullptr;
}
// Only a first value: StartLottery reads the balance again before it relies on totalcoins.
void lottery::on_start() { totalcoins = keys::score.get(world().store()); }
void lottery::on_enable() {
  show(BgMusic, false);
  show_balance();
}

// The balance pill is the player's coins whenever no prize is counting up in it.
void lottery::show_balance() {
  if (CoinsText) CoinsText->text = std::to_string(keys::score.get(world().store()));
}
// ShowReward picks the prize by currentIndex, which follows lastindex here on every update.
void lottery::on_update() { currentIndex = lastindex; }

// Buttons are locked for the length of a draw, so a second play cannot start over the same picks_
// and reels_set_. The result panels and a cancelled draw unlock them.
void lottery::set_buttons(bool on) {
  for (auto* o : {&spinbuttontwo, &backbutton})
    if (Button* b = *o ? (*o)->get<Button>() : nullptr) b->interactable = on;
}

void lottery::StartLottery() {
  PreferenceStore& s = world().store();
  totalcoins = keys::score.get(s);
  if (totalcoins < coinsToSpin) {
    show(notenoughcoinspanel, true);
    CoinShortfall::tell(world(), "A play needs " + std::to_string(coinsToSpin) + " coins", CoinShortfall::Where::Lottery);
    return;
  }
  ++counter;
  start_routine(Draw());
  totalcoins -= coinsToSpin;
  set_buttons(false);
  keys::score.set(s, totalcoins);
  keys::lottery.set(s, 1);
  keys::coinss.set(s, 1);
  show_balance();
}

// Strip, sound and picture are handled separately, so a reel without a picture still hides its
// strip and ticks. A symbol outside imageTypes leaves the sprite as it was.
void lottery::set_reel(size_t reel, int symbol) {
  if (reel < scrolercontent.size()) show(scrolercontent[reel], false);
  if (reelStopAudio) reelStopAudio->play_one_shot("spin_tick");
  if (reel >= images.size() || !images[reel]) return;
  images[reel]->game_object().set_active(true);
  if (symbol >= 0 && symbol < static_cast<int>(imageTypes.size())) images[reel]->sprite = imageTypes[symbol];
}

Routine lottery::Draw() {
  drawing_ = true;
  picked_ = false;
  for (auto& img : images)
    if (img) img->game_object().set_active(false);
  for (auto& o : scrolercontent) show(o, true);
  co_await WaitSeconds(3);
  // A free draw picks each reel on its own; a forced win one symbol for all three.
  const int symbols = static_cast<int>(imageTypes.size());
  // One pick for each reel picture, all held before any reel stops, so that finish_draw can
  // complete the reveal without drawing again.
  picks_.assign(images.size(), 0);
  if (counter == 1) {
    for (auto& p : picks_) p = world().random_range(0, symbols);
  } else {
    const int pick = world().random_range(0, symbols);
    for (auto& p : picks_) p = pick;
    lastindex = pick;
    if (lastindeximage && pick < static_cast<int>(winImageTypes.size())) lastindeximage->sprite = winImageTypes[pick];
  }
  // No wait lies between this line and the reset of reels_set_ below, so on_disable cannot meet
  // new picks with the count of an earlier draw.
  picked_ = true;
  // The reels stop left to right, each as its symbol lands.
  for (reels_set_ = 0; reels_set_ < picks_.size(); ++reels_set_) {
    set_reel(reels_set_, picks_[reels_set_]);
    lastindex = picks_[reels_set_];
    co_await WaitSeconds(0.1);
  }
  finish_draw();
}

void lottery::finish_draw() {
  for (; reels_set_ < picks_.size(); ++reels_set_) {
    set_reel(reels_set_, picks_[reels_set_]);
    lastindex = picks_[reels_set_];
  }
  for (auto& o : scrolercontent) show(o, false);
  isWin = !images.empty();
  for (auto& img : images)
    if (!img || !images[0] || img->sprite != images[0]->sprite) isWin = false;
  prize_due_ = isWin;
  if (isWin) invoke("ShowReward", 3);
  else invoke("ShowTryAgainPanel", 2);
  counter %= 4;
  drawing_ = false;
}

void lottery::on_disable() {
  show(BgMusic, true);
  if (!drawing_) return;
  // Closed mid-draw (the back key): before the symbols are drawn the stake is given back and
  // the play does not count; after, the draw ends at once and pays as it would have.
  if (!picked_) {
    return_stake();
    Log::info("lottery: closed before the draw, the stake is returned");
  } else {
    finish_draw();
  }
}

void lottery::return_stake() {
  keys::score.add(world().store(), coinsToSpin);
  --counter;
  drawing_ = false;
  set_buttons(true);
  for (auto& img : images)
    if (img) img->game_object().set_active(true);
  for (auto& o : scrolercontent) show(o, false);
}

// The game ends (QUIT, the window closed, a stop signal) while the stake is taken and the prize
// unpaid: the world drops its delayed calls and the store's last flush follows at once. A draw
// still rolling before its symbols are picked gives the stake back, as closing the panel does;
// once the symbols are picked the outcome stands and a win pays now.
void lottery::on_quit() {
  if (drawing_ && !picked_) {
    return_stake();
    Log::info("lottery: the game ended before the draw, the stake is returned");
  } else if (drawing_) {
    finish_draw();
  }
  if (prize_due_) {
    // The last reel's symbol: the per-frame copy into currentIndex may not have run yet.
    pay_prize(lastindex);
    Log::info("lottery: the game ended before the prize was shown, it is paid now");
  }
}

void lottery::pay_prize(int index) {
  prize_due_ = false;
  if (index >= 0 && index < kPrizeCount) {
    const SymbolPrize& p = kPrizes[index];
    keys::score.add(world().store(), p.coins);
    coinsToAdd = p.coins;
    if (wintext) wintext->text = p.text;
  } else {
    // A symbol without a prize row pays nothing; the count-up must not replay the last prize.
    coinsToAdd = 0;
  }
}

void lottery::ShowReward() {
  PreferenceStore& s = world().store();
  pay_prize(currentIndex);
  show(rewardPanel, true);
  if (lastindeximage) {
    if (lastindex >= 0 && lastindex < static_cast<int>(winImageTypes.size())) lastindeximage->sprite = winImageTypes[lastindex];
    lastindeximage->game_object().set_active(true);
  }
  set_buttons(true);
  if (rewardText) rewardText->text = "You won a reward!";
  if (CoinsText) CoinsText->text = std::to_string(keys::score.get(s) - coinsToAdd);
}

void lottery::ShowTryAgainPanel() {
  show(tryAgainPanel, true);
  set_buttons(true);
}

void lottery::watchadforfreespin() {
  PreferenceStore& s = world().store();
  keys::score.add(s, 1000);
  show(notenoughcoinspanel, false);
}

// The coins are already stored, so closing the panel before the count-up ends costs the player
// nothing.
void lottery::CustomClaimButton() {
  start_routine(reward_countdown::CoinsIncrement(CoinsText, &world().store(), coinsToAdd));
  invoke("CloseCoinsEffects", 3);
  // Shown before Play, because on_enable of a ParticleImage without playOnEnable places its
  // pictures at the end of their flight.
  show(CoinsAttraction, true);
  if (CoinsAttraction && !CoinsAttraction->children().empty())
    if (auto* p = CoinsAttraction->children()[0]->get<ParticleImage>()) p->Play();
}

void lottery::CloseCoinsEffects() {
  show(rewardPanel, false);
  show(CoinsAttraction, false);
  // Closes the whole game; on_enable reads the balance afresh when it is shown again.
  game_object().set_active(false);
}

void lottery::getrewardbutt() { show(rewardPanel, false); }

}  // namespace sky
