// The menu's prize wheel and three-reel lottery panels.
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/focus_start.hpp"
#include "engine/core/world.hpp"
#include "game/rewards/lottery.hpp"
#include "game/rewards/particle_image.hpp"
#include "game/rewards/reel_scroll.hpp"
#include "game/rewards/reward_manager.hpp"
#include "game/rewards/rewared_ads_events.hpp"
#include "game/rewards/rotation_animator.hpp"
#include "game/rewards/spin_wheel_manager.hpp"
#include "game/rewards/spintimer.hpp"
#include "game/scenes/menu_reward_parts.hpp"

namespace sky {
namespace {

// Builds the prize wheel and the three-reel lottery panels and wires their parts to the components
// that run them. On the wheel panel, SpinWheelManager answers the spin button and holds the
// slices, while spintimer holds the spin counter, countdown, prize popup and balance, and points
// to the wheel. On the lottery panel, one lottery component holds the reels, the balance and the
// three result popups. Each panel's advert link is made before the watch button that needs it. The
// prize figures here are captions; the paying is left to the components.
const glm::vec4 kGreenLight{0.35f, 0.9f, 0.45f, 1};
// The list only refers to its array, but at namespace scope that array lasts as long as the
// program, so the list can be passed on to picture_burst.
const std::initializer_list<glm::vec4> kConfettiColours = {kGold, {0.4f, 0.8f, 1, 1}, {1, 0.4f, 0.5f, 1}, {0.5f, 1, 0.5f, 1}};

// Slices clockwise from the top; the prizes they pay are the wheel's own table.
const WheelSlice kSlices[12] = {
    {"1000", "coin", 10},   {"MISS", "cross", 12},    {"3000", "coin", 8},  {"500", "coin", 14},
    {"+1 SPIN", "star", 8}, {"7500", "diamond", 5},   {"1000", "coin", 10}, {"+1 SPIN", "star", 8},
    {"500", "coin", 14},    {"10000", "diamond", 3},  {"3000", "coin", 7},  {"50000", "trophy", 1},
};
// The prize panel's pictures, by the index the wheel's prizes name.
const char* const kPrizePictures[12] = {"coin", "coin", "coin", "coin", "star", "diamond",
                                        "cross", "coin", "coin", "diamond", "gift", "coin"};

// Lottery symbols: the reel picture and the prize picture of symbols 0..4.
const char* const kSymbols[5] = {"coin", "diamond", "star", "heart", "trophy"};
// Captions only, paired with kSymbols by index: three diamonds, index 1, show 5000. A changed
// payout has to be changed here too.
const char* const kSymbolPrizes[5] = {"500", "5000", "10000", "500", "50000"};

Text& coin_balance(UiBuilder& ui, GameObject& box, const std::string& name, glm::vec2 pos) {
  GameObject& pill = ui.node(name, &box, {0, 0}, pos, {220, 54});
  pill.add<Image>().color = kPanel;
  ui.image(name + "Icon", &pill, {0, 0.5f}, {30, 0}, {36, 36}, "coin", kGold);
  Text& t = ui.label(name + "Text", &pill, {0.5f, 0.5f}, {18, 0}, {150, 48}, "0", 28, TextAlign::Right);
  t.bold = true;
  return t;
}

}  // namespace

// SpinWheelManager sits on the wheel object itself and spintimer on the panel. Both are given the
// spin button, the first as a Button and the second as its game object.
void build_menu_spin_wheel(MenuScene& m, RewardManager& dispatcher) {
  UiBuilder& ui = m.ui;
  RewardPanel p = reward_panel(m, "SpinPanel", {1060, 660}, "", m.spinButton);
  RewaredAdsEvents& events = panel_advert_events(p.panel, dispatcher);
  auto& timer = p.panel.add<spintimer>();
  timer.backbutton = p.close;
  timer.bgMuscis = m.music;

  // The wheel on the left: glow rings that turn while it spins, the wheel and its prizes, the
  // handle at the top.
  const glm::vec2 centre{-236, 345};
  GameObject& rings = ui.node("CircleAnimations", &p.box, {0.5f, 0}, centre, {10, 10});
  const float ring_size[3] = {540, 506, 480};
  const float ring_speed[3] = {40, -65, 90};
  const glm::vec4 ring_colour[3] = {{1, 0.85f, 0.3f, 0.25f}, {0.4f, 0.75f, 1, 0.35f}, {1, 0.85f, 0.3f, 0.6f}};
  const char* ring_sprite[3] = {"prize_rays", "ring", "ring"};
  // Rings of falling size are stacked on the wheel's centre, and the middle one has a negative
  // speed so that it turns against its neighbours.
  for (int i = 0; i < 3; ++i) {
    Image& r = ui.image("Circle0" + std::to_string(i + 1), &rings, {0.5f, 0.5f}, {0, 0}, {ring_size[i], ring_size[i]},
                        ring_sprite[i], ring_colour[i]);
    r.raycast_target = false;
    auto& anim = r.game_object().add<RotationAnimator>();
    anim.degreesPerSecond = ring_speed[i];
    // Switched off so the rings stand still at first; spintimer gets their parent, through which
    // the three animators can be reached.
    anim.set_enabled(false);
  }
  timer.CircleAnimations = &rings;
  GameObject& wheel_obj = ui.node("Wheel", &p.box, {0.5f, 0}, centre, {440, 440});
  Image& disc = wheel_obj.add<Image>();
  disc.sprite = "prize_wheel";
  disc.color = {0.93f, 0.38f, 0.24f, 1};
  disc.raycast_target = false;
  auto& wheel = wheel_obj.add<SpinWheelManager>();
  wheel.wheel = &disc;
  wheel.itemRadius = 150;
  // A slice and its item go in together, so index i means the same prize in both lists. The items
  // are all built at the wheel's centre with no place on the rim yet, and being the wheel's
  // children they turn with it.
  for (int i = 0; i < 12; ++i) {
    wheel.slices.push_back(kSlices[i]);
    GameObject& item = ui.node("Slice" + std::to_string(i), &wheel_obj, {0.5f, 0.5f}, {0, 0}, {90, 80});
    ui.image("SliceIcon", &item, {0.5f, 0.5f}, {0, -12}, {40, 40}, kSlices[i].icon, kGold).raycast_target = false;
    Text& t = ui.label("SliceText", &item, {0.5f, 0.5f}, {0, 22}, {96, 26}, kSlices[i].text, 18);
    t.bold = true;
    wheel.sliceItems.push_back(&item);
  }
  ui.image("WheelHub", &wheel_obj, {0.5f, 0.5f}, {0, 0}, {74, 74}, "circle", kGold).raycast_target = false;
  ui.image("WheelHubStar", &wheel_obj, {0.5f, 0.5f}, {0, 0}, {40, 40}, "star", {0.55f, 0.2f, 0.1f, 1}).raycast_target = false;
  // A child of the box and not of the wheel, so it stays put while the wheel turns. The wheel's
  // radius is 220, so 222 above its centre puts the handle's middle just over the rim.
  wheel.handle = &ui.image("WheelHandle", &p.box, {0.5f, 0}, {centre.x, centre.y - 222}, {56, 76}, "wheel_handle", kWhite);
  // picture_burst measures from the box's middle, while the wheel is placed from its top edge.
  // Taking 340, about half the box's 660, off the wheel's 345 gives 5, close to the wheel's
  // centre.
  wheel.happyParticle = &picture_burst(ui, "WheelSparks", p.box, {centre.x, centre.y - 340}, 24, {"star"}, {kGold, kWhite}, 24);
  GameObject& sounds = ui.node("WheelSounds", &p.box, {0.5f, 0.5f}, {0, 0}, {1, 1});
  wheel.tickAudio = &sounds.add<AudioSource>("spin_tick");
  wheel.winAudio = &sounds.add<AudioSource>("level_complete");
  timer.spinWheelManager = &wheel;

  // The right-hand column: spins, the spin button, the advert spin and its countdown, coins.
  const float x = 290;
  Text& spins = ui.label("SpinCounter", &p.box, {0.5f, 0}, {x, 110}, {360, 50}, "SPINS : 1", 36);
  spins.bold = true;
  timer.SpinCounter = &spins;
  Button& spin = ui.button("SpinButton", &p.box, {0.5f, 0}, {x, 200}, {300, 92}, "SPIN", &wheel, "OnSpinButtonClick", kGreen);
  p.panel.add<FocusStart>(std::vector<Ref<GameObject>>{&spin.game_object()});
  wheel.startButton = &spin;
  timer.spinButton = &spin.game_object();
  Image& arrow = ui.image("SpinArrow", &p.box, {0.5f, 0}, {x + 196, 200}, {54, 54}, "arrow_left", kGold);
  arrow.raycast_target = false;
  timer.arrow = &arrow.game_object();
  Text& none = ui.label("NoSpinsLeft", &p.box, {0.5f, 0}, {x, 272}, {380, 34}, "No spins left: one comes every day", 20);
  none.color = {1, 0.55f, 0.45f, 1};
  // Despite its name this field holds the no-spins message; the countdown goes to timeText below.
  timer.Timmer = &none.game_object();
  Button& watch = watch_advert_button(ui, "WatchForSpin", p.box, {0.5f, 0}, {x, 352}, {320, 70}, "WATCH AD: +1 SPIN", reward_kind::kFreeSpin, events);
  timer.watchadforspin = &watch.game_object();
  Text& countdown = ui.label("SpinTimeText", &p.box, {0.5f, 0}, {x, 436}, {380, 70}, "", 24);
  timer.timeText = &countdown;
  // The column is measured from the box's middle and the balance from its left edge, so half the
  // box's width, 530, is added: 290 + 530 - 110 = 710. SpinCoinsAttractor repeats the sum to burst
  // at the balance, so the two must move together.
  timer.CoinsDisplayText = &coin_balance(ui, p.box, "SpinCoins", {x + 530 - 110, 540});

  // The prize panel, then the coins flying to the balance and the confetti over everything.
  RewardPanel prize = reward_popup(m, p.panel, "SpinCongrats", {620, 450});
  prize_rays(ui, prize.box, {0, 178}, 300);
  timer.RewardImage = &ui.image("SpinRewardImage", &prize.box, {0.5f, 0}, {0, 178}, {120, 120}, "coin", kGold);
  Text& title = ui.label("SpinCongratsTitle", &prize.box, {0.5f, 0}, {0, 56}, {560, 56}, "Congratulations", 40);
  title.bold = true;
  title.color = kGold;
  timer.CongratsPanelTitle = &title;
  timer.CongratsRewardText = &ui.label("SpinRewardText", &prize.box, {0.5f, 0}, {0, 300}, {580, 44}, "", 30);
  // The caption is left empty and made as a separate label, so spintimer can change the wording
  // through ClaimCloseButtonText.
  Button& claim = ui.button("SpinClaim", &prize.box, {0.5f, 0}, {0, 380}, {240, 68}, "", &timer, "ClaimSpinRewardButton", kGreen);
  Text& claim_text = ui.label("SpinClaimText", &claim.game_object(), {0.5f, 0.5f}, {0, 0}, {240, 68}, "Claim", 28);
  claim_text.bold = true;
  timer.ClaimCloseButtonText = &claim_text;
  claim.add_call(&timer, "soundmainmenu");
  timer.congratspanel = &prize.panel;
  GameObject& attractor = ui.node("SpinCoinsAttractor", &p.box, {0, 0}, {x + 530 - 110, 540}, {10, 10});
  picture_burst(ui, "SpinCoinBurst", attractor, {0, 0}, 14, {"coin"}, {kGold}, 30).lifetime = 1.0f;
  attractor.set_active(false);
  timer.CoinsAttractor = &attractor;
  // Built on the panel after the prize popup, so it lies over both. With playOnEnable set,
  // activating the object is enough to start the burst; the coin burst above does not set it.
  // Pieces take sprites by i % 2 and colours by i % 4, so the confetti pieces are gold or red and
  // the stars blue or green.
  ParticleImage& confetti = picture_burst(ui, "SpinConfetti", p.panel, {0, -120}, 44, {"confetti", "star"}, kConfettiColours, 22);
  confetti.playOnEnable = true;
  confetti.lifetime = 2.2f;
  confetti.speed = 520;
  confetti.game_object().set_active(false);
  timer.confetti = &confetti.game_object();
  // Looked up by a prize's picture index, not by its slice: slice 1 is the miss, but the cross is
  // at index 6 here.
  timer.rewardSprites.assign(std::begin(kPrizePictures), std::end(kPrizePictures));
}

void build_menu_lottery(MenuScene& m, RewardManager& dispatcher) {
  UiBuilder& ui = m.ui;
  RewardPanel p = reward_panel(m, "LotteryPanel", {1000, 620}, "LOTTERY", m.lotteryButton);
  RewaredAdsEvents& events = panel_advert_events(p.panel, dispatcher);
  auto& lot = p.panel.add<lottery>();
  // reward_panel sets close, so it can be followed here; a panel from reward_popup has it null.
  lot.backbutton = &p.close->game_object();
  lot.BgMusic = m.music;
  lot.imageTypes.assign(std::begin(kSymbols), std::end(kSymbols));
  lot.winImageTypes.assign(std::begin(kSymbols), std::end(kSymbols));
  lot.reelStopAudio = &p.panel.add<AudioSource>("click");

  // The layers go window, back, resting symbol, then the strip that covers the symbol when active.
  // The resting symbols are (r * 2) % 5, that is 0, 2 and 4: coin, star and trophy, so the panel
  // does not open on three of a kind.
  for (int r = 0; r < 3; ++r) {
    const std::string n = "Reel" + std::to_string(r);
    const glm::vec2 at{(r - 1) * 230.0f, 250};
    ui.image(n + "Window", &p.box, {0.5f, 0}, at, {200, 230}, "reel_window", {0.85f, 0.7f, 0.3f, 1}).raycast_target = false;
    ui.image(n + "Back", &p.box, {0.5f, 0}, at, {172, 200}, "", {0.93f, 0.93f, 0.97f, 1}).raycast_target = false;
    Image& symbol = ui.image(n + "Symbol", &p.box, {0.5f, 0}, at, {120, 120}, kSymbols[(r * 2) % 5], kGold);
    symbol.raycast_target = false;
    lot.images.push_back(&symbol);
    GameObject& strip = ui.node(n + "Strip", &p.box, {0.5f, 0}, at, {120, 200});
    strip.add<ReelScroll>().speed = 1500 + r * 180.0f;
    for (int k = 0; k < 4; ++k)
      ui.image(n + "StripSymbol", &strip, {0.5f, 0.5f}, {0, 0}, {110, 110}, kSymbols[(k + r) % 5], kGold).raycast_target = false;
    strip.set_active(false);
    lot.scrolercontent.push_back(&strip);
  }
  // What three of a kind pay.
  for (int i = 0; i < 5; ++i) {
    const glm::vec2 at{(i - 2) * 150.0f, 412};
    ui.image("LotteryPrizeIcon", &p.box, {0.5f, 0}, {at.x - 38, at.y}, {34, 34}, kSymbols[i], kGold).raycast_target = false;
    ui.label("LotteryPrizeText", &p.box, {0.5f, 0}, {at.x + 22, at.y}, {90, 34}, kSymbolPrizes[i], 22, TextAlign::Left);
  }
  ui.label("LotteryHint", &p.box, {0.5f, 0}, {0, 104}, {800, 34}, "Three of a kind win the prize below", 22).color = {1, 1, 1, 0.75f};
  // The price is only a label, repeated in the not-enough-coins text; neither sets what
  // StartLottery charges.
  Button& play = ui.button("LotteryPlay", &p.box, {0.5f, 0}, {0, 520}, {320, 80}, "", &lot, "StartLottery", kGreen);
  p.panel.add<FocusStart>(std::vector<Ref<GameObject>>{&play.game_object()});
  ui.label("LotteryPlayText", &play.game_object(), {0.5f, 0.5f}, {-20, 0}, {200, 60}, "PLAY", 32).bold = true;
  ui.image("LotteryPlayCoin", &play.game_object(), {1, 0.5f}, {-96, 0}, {30, 30}, "coin", kGold).raycast_target = false;
  ui.label("LotteryPlayPrice", &play.game_object(), {1, 0.5f}, {-40, 0}, {70, 40}, "1000", 20);
  lot.spinbuttontwo = &play.game_object();
  lot.CoinsText = &coin_balance(ui, p.box, "LotteryCoins", {150, 50});

  // Won, lost, short of coins.
  RewardPanel won = reward_popup(m, p.panel, "LotteryReward", {580, 420});
  prize_rays(ui, won.box, {0, 168}, 280);
  lot.lastindeximage = &ui.image("LotteryPrizeImage", &won.box, {0.5f, 0}, {0, 168}, {110, 110}, "coin", kGold);
  Text& won_title = ui.label("LotteryRewardText", &won.box, {0.5f, 0}, {0, 54}, {540, 50}, "", 38);
  won_title.bold = true;
  won_title.color = kGold;
  lot.rewardText = &won_title;
  lot.wintext = &ui.label("LotteryWinText", &won.box, {0.5f, 0}, {0, 282}, {540, 44}, "", 30);
  ui.button("LotteryClaim", &won.box, {0.5f, 0}, {0, 360}, {240, 66}, "CLAIM", &lot, "CustomClaimButton", kGreen);
  lot.rewardPanel = &won.panel;
  // The same point as the LotteryCoins balance, so the coins burst there; the two positions must
  // be moved together.
  GameObject& attraction = ui.node("LotteryCoinsAttraction", &p.box, {0, 0}, {150, 50}, {10, 10});
  picture_burst(ui, "LotteryCoinBurst", attraction, {0, 0}, 14, {"coin"}, {kGold}, 30);
  attraction.set_active(false);
  lot.CoinsAttraction = &attraction;

  RewardPanel lost = reward_popup(m, p.panel, "LotteryTryAgain", {520, 300});
  ui.label("LotteryTryAgainTitle", &lost.box, {0.5f, 0}, {0, 70}, {480, 56}, "TRY AGAIN", 40).bold = true;
  ui.label("LotteryTryAgainText", &lost.box, {0.5f, 0}, {0, 140}, {480, 40}, "No luck this time", 26);
  // The popup struct is a local, so the listener captures a plain pointer to the panel; a
  // reference to the struct would dangle once this function returns.
  GameObject* lost_panel = &lost.panel;
  ui.button("LotteryTryAgainOk", &lost.box, {0.5f, 0}, {0, 234}, {200, 62}, "OK", nullptr, "", kGreen)
      .add_listener([lost_panel] { lost_panel->set_active(false); });
  lot.tryAgainPanel = &lost.panel;

  RewardPanel poor = reward_popup(m, p.panel, "LotteryNotEnoughCoins", {600, 340});
  ui.label("NotEnoughTitle", &poor.box, {0.5f, 0}, {0, 64}, {560, 56}, "NOT ENOUGH COINS", 38).bold = true;
  ui.label("NotEnoughText", &poor.box, {0.5f, 0}, {0, 130}, {560, 40}, "A play costs 1000 coins", 26);
  watch_advert_button(ui, "WatchForCoins", poor.box, {0.5f, 0}, {-120, 250}, {300, 66}, "WATCH AD: +1000", reward_kind::kLotteryCoins, events);
  GameObject* poor_panel = &poor.panel;
  ui.button("NotEnoughClose", &poor.box, {0.5f, 0}, {170, 250}, {180, 66}, "LATER", nullptr, "", kButton)
      .add_listener([poor_panel] { poor_panel->set_active(false); });
  lot.notenoughcoinspanel = &poor.panel;
}

}  // namespace sky
