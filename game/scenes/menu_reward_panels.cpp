// The menu's reward panels behind the home screen's DAILY, SPIN, LOTTERY and SHOP buttons: the
// seven-day calendar and the coin shop's rewarded ladder here, the wheel and the lottery in
// menu_spin_lottery_panels.cpp. Every watch-advert button of these panels pays through the
// scene's RewardManager, which the open panel's RewaredAdsEvents calls when an advert was
// watched to its end (only the open panel listens, so an advert of another offer pays nothing here).
#include <cctype>

#include "engine/core/world.hpp"
#include "engine/ui/focus_start.hpp"
#include "engine/ui/toast.hpp"
#include "game/aircraft/aircraft_roster.hpp"
#include "game/front_end/jets_locking_unlocking.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/rewards/check_enable_status.hpp"
#include "game/rewards/daily_reward_new.hpp"
#include "game/rewards/id_setter.hpp"
#include "game/rewards/particle_image.hpp"
#include "game/rewards/reward_manager.hpp"
#include "game/rewards/reward_managersecond.hpp"
#include "game/rewards/rewared_ads_events.hpp"
#include "game/rewards/rotation_animator.hpp"
#include "game/scenes/menu_reward_parts.hpp"

namespace sky {

// Builds the daily calendar and the coin shop and supplies the pieces that the wheel and lottery
// builders share. build_menu_reward_panels runs once per menu, after the root object for the
// panels exists, and calls the four builders in turn. Each gets a closed panel from reward_panel,
// fills its box, and hands pointers to the new objects to a behaviour that runs the panel from
// then on. Advert buttons first store a reward kind and then ask for an advert; the panel's own
// RewaredAdsEvents reports back to the one shared dispatcher. Creation order matters throughout,
// as it decides both what is drawn on top and the child indices.
RewardPanel reward_panel(MenuScene& m, const std::string& name, glm::vec2 size, const std::string& title, Button* opener) {
  GameObject& panel = m.ui.fill(name, m.rewardPanels);
  GameObject& box = menu_modal(m, panel, size, title);
  // The listeners outlive this function and the MenuScene, so they copy a plain pointer to the
  // panel and capture neither `m` nor a local reference.
  GameObject* p = &panel;
  Button& close = menu_icon_button(m, box, name + "Close", {1, 0}, {-44, 44}, "cross", 56);
  close.add_listener([p] { p->set_active(false); });
  // A null opener is accepted: the panel is still built, but no button opens it.
  if (opener) opener->add_listener([p] { p->set_active(true); });
  // Puts the panel among the menu's popups. Covers made by reward_popup are not entered there, so
  // each needs its own way to close.
  m.menu.popups.push_back(&panel);
  panel.set_active(false);
  return {panel, box, &close};
}

// Unlike reward_panel it makes no cross, title or opener. The returned `close` stays null, and the
// caller must add a button that hides the cover again.
RewardPanel reward_popup(MenuScene& m, GameObject& parent, const std::string& name, glm::vec2 size) {
  GameObject& cover = m.ui.fill(name, &parent);
  cover.add<Image>().color = kDim;
  GameObject& box = m.ui.node(name + "Box", &cover, {0.5f, 0.5f}, {0, 0}, size);
  box.add<Image>().color = {0.07f, 0.12f, 0.21f, 1};
  m.ui.image(name + "Band", &box, {0.5f, 0}, {0, 6}, {size.x - 60, 5}, "", kGold);
  cover.set_active(false);
  return {cover, box};
}

// Sprites and colours are dealt out by index, each list wrapping at its own length, so neither may
// be empty or the modulo divides by zero. With 2 sprites and 4 colours, piece 5 gets sprite 1 and
// colour 1; the first sprite then only meets colours 0 and 2.
ParticleImage& picture_burst(UiBuilder& ui, const std::string& name, GameObject& parent, glm::vec2 pos, int count,
                             std::initializer_list<const char*> sprites, std::initializer_list<glm::vec4> colours, float size) {
  GameObject& o = ui.node(name, &parent, {0.5f, 0.5f}, pos, {10, 10});
  auto& burst = o.add<ParticleImage>();
  // An initializer_list has no index operator, but its begin() is a pointer that can be indexed.
  const auto* sp = sprites.begin();
  const auto* col = colours.begin();
  for (int i = 0; i < count; ++i) {
    Image& piece = ui.image(name + "Piece", &o, {0.5f, 0.5f}, {0, 0}, {size, size}, sp[i % sprites.size()], col[i % colours.size()]);
    piece.raycast_target = false;
    // Pieces start fully transparent, so no pile of pictures shows at the centre before the burst
    // plays.
    piece.color.a = 0;
  }
  return burst;
}

// Call this before adding the prize picture: later siblings are drawn on top, so rays added
// afterwards would cover it.
void prize_rays(UiBuilder& ui, GameObject& parent, glm::vec2 pos, float size) {
  Image& rays = ui.image("PrizeRays", &parent, {0.5f, 0}, pos, {size, size}, "prize_rays", {1, 0.85f, 0.35f, 0.35f});
  rays.raycast_target = false;
  rays.game_object().add<RotationAnimator>().degreesPerSecond = 25;
}

// The component sits on the panel itself, so it is active exactly as long as the panel is. Add it
// once per panel and pass the result to that panel's buttons.
RewaredAdsEvents& panel_advert_events(GameObject& panel, RewardManager& dispatcher) {
  auto& events = panel.add<RewaredAdsEvents>();
  events.add_call(&dispatcher, "OnEndRewardedAds");
  return events;
}

namespace {
// The kind first, then the advert: the dispatcher pays the kind set last.
void ask_for_reward(Button& b, int kind, RewaredAdsEvents& events) {
  // Each button carries its own IdSetter, so several buttons can share one `events` and still ask
  // for different kinds.
  auto& id = b.game_object().add<IdSetter>();
  id.ID = kind;
  b.add_call(&id, "GetId");
  b.add_call(&events, "ShowRewaredAd");
}
}  // namespace

void menu_advert_offer(MenuScene& m, Button& button, GameObject& listener, int kind) {
  // Several offers may share a listener. Reusing its component keeps a single call to the
  // dispatcher for one advert, where a second component would add another.
  RewaredAdsEvents* events = listener.get<RewaredAdsEvents>();
  ask_for_reward(button, kind, events ? *events : panel_advert_events(listener, m.rewards));
}

Button& watch_advert_button(UiBuilder& ui, const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 pos,
                            glm::vec2 size, const std::string& caption, int kind, RewaredAdsEvents& events) {
  // The button's own caption stays empty because the text has to move aside for the icon. The
  // separate label is shifted 16 to the right and is 56 narrower than the button: 120 wide on a
  // 176 wide one.
  Button& b = ui.button(name, &parent, anchor, pos, size, "", nullptr, "", kButton);
  ui.image(name + "Icon", &b.game_object(), {0, 0.5f}, {30, 0}, {30, 30}, "play").raycast_target = false;
  ui.label(name + "Text", &b.game_object(), {0.5f, 0.5f}, {16, 0}, {size.x - 56, size.y}, caption, 22).bold = true;
  ask_for_reward(b, kind, events);
  return b;
}

namespace {

struct Day {
  std::string picture;
  std::string caption;
};

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The calendar's faces. The days that give an aircraft show the aircraft that key opens, by
// its hangar name and kind (the hangar's picture for it); the sixth day's aircraft is past the
// hangar's eight, so that day shows the coins it pays.
Day day_face(int day, const std::vector<std::string>& hangar_names) {
  auto aircraft = [&](size_t index, const char* extra) {
    const bool helicopter = static_cast<int>(index) < jetsLockingUnlocking::kFirstAeroplane;
    const std::string picture = helicopter ? "helicopter_icon" : "jet_icon";
    return Day{picture, upper(hangar_names[index]) + extra};
  };
  switch (day) {
    case 0: return {"coin", "1000"};
    case 1: return hangar_names.size() > 2 ? aircraft(2, "") : Day{"jet_icon", "27C STRYKER"};
    case 2: return {"coin", "5000"};
    case 3: return hangar_names.size() > 4 ? aircraft(4, "") : Day{"jet_icon", "MIRAGE"};
    case 4: return {"coin", "25000"};
    case 5: return hangar_names.size() > 8 ? aircraft(8, " + 5000") : Day{"coin", "5000"};
    default: return {"trophy", "EVERYTHING"};
  }
}

}  // namespace

void build_menu_daily_reward(MenuScene& m) {
  UiBuilder& ui = m.ui;
  RewardPanel p = reward_panel(m, "DailyRewardPanel", {1080, 600}, "DAILY REWARD", m.dailyRewardButton);
  auto& daily = p.panel.add<DailyRewardNew>();
  const AircraftRoster& roster = AircraftRoster::current();
  for (int i = 0; i < jetsLockingUnlocking::kAircraftCount && i < static_cast<int>(roster.player.size()); ++i)
    daily.aircraftNames.push_back(roster.player_aircraft(i).name);

  // Seven day cells: 0 today's glow (behind), 1 the face with the day's picture, 2 the day,
  // 3 the prize, 4 the collected mark (over). Days not reached show the face alone.
  GameObject& days = ui.node("DailyDays", &p.box, {0.5f, 0}, {0, 250}, {1020, 210});
  daily.daily_rewardpannel = &days;
  for (int i = 0; i < DailyRewardNew::kDays; ++i) {
    const std::string n = "Day" + std::to_string(i + 1);
    const Day face_of_day = day_face(i, daily.aircraftNames);
    GameObject& cell = ui.node(n, &days, {0.5f, 0.5f}, {(i - 3) * 144.0f, 0}, {132, 184});
    ui.image(n + "Today", &cell, {0.5f, 0.5f}, {0, 0}, {146, 198}, "", kGold).raycast_target = false;
    Image& face = ui.image(n + "Face", &cell, {0.5f, 0.5f}, {0, 0}, {132, 184}, "", {0.1f, 0.17f, 0.3f, 1});
    face.raycast_target = false;
    ui.image(n + "Picture", &face.game_object(), {0.5f, 0.5f}, {0, -4}, {64, 64}, face_of_day.picture, kGold).raycast_target = false;
    Text& day = ui.label(n + "Label", &cell, {0.5f, 0}, {0, 22}, {128, 30}, "DAY " + std::to_string(i + 1), 22);
    day.bold = true;
    ui.label(n + "Prize", &cell, {0.5f, 1}, {0, -24}, {128, 30}, face_of_day.caption, 17).color = {1, 1, 1, 0.85f};
    GameObject& done = ui.node(n + "Collected", &cell, {0.5f, 0.5f}, {0, 0}, {132, 184});
    done.add<Image>().color = {0.02f, 0.05f, 0.1f, 0.72f};
    ui.image(n + "Check", &done, {0.5f, 0.5f}, {0, -4}, {70, 70}, "check", {0.35f, 0.9f, 0.45f, 1}).raycast_target = false;
    daily.daysReward.push_back(&cell);
    daily.rewardSprite.push_back(face_of_day.picture);
  }

  Image& target = ui.image("DailyTarget", &p.box, {0.5f, 0}, {-360, 470}, {96, 96}, "coin", kGold);
  daily.TargetSprite = &target;
  Text& dues = ui.label("DailyTimeDues", &p.box, {0.5f, 0}, {0, 470}, {440, 96}, "You can Claim Now", 30);
  dues.bold = true;
  daily.timeDues = &dues;
  Button& claim = ui.button("DailyClaim", &p.box, {0.5f, 0}, {340, 470}, {240, 76}, "CLAIM", &daily, "onCalim", kGreen);
  daily.claim = &claim.game_object();
  p.panel.add<FocusStart>(std::vector<Ref<GameObject>>{&claim.game_object()});  // hidden while no claim is open

  // What a claim granted, over the calendar.
  RewardPanel granted = reward_popup(m, p.panel, "DailyGranted", {600, 400});
  prize_rays(ui, granted.box, {0, 150}, 280);
  ui.image("DailyGrantedGift", &granted.box, {0.5f, 0}, {0, 150}, {110, 110}, "gift", kGold).raycast_target = false;
  ui.label("DailyGrantedTitle", &granted.box, {0.5f, 0}, {0, 50}, {540, 50}, "REWARD", 36).bold = true;
  daily.rewardText = &ui.label("DailyRewardText", &granted.box, {0.5f, 0}, {0, 262}, {560, 50}, "", 28);
  ui.button("DailyGrantedOk", &granted.box, {0.5f, 0}, {0, 338}, {220, 64}, "OK", &daily, "CloseReward", kGreen);
  picture_burst(ui, "DailyConfetti", granted.box, {0, -60}, 30, {"confetti", "star"},
                {kGold, {0.4f, 0.8f, 1, 1}, {1, 0.4f, 0.5f, 1}, {0.5f, 1, 0.5f, 1}}, 20)
      .playOnEnable = true;
  daily.rewardPannel = &granted.panel;
}

void build_menu_coin_shop(MenuScene& m, RewardManager& dispatcher) {
  UiBuilder& ui = m.ui;
  RewardPanel p = reward_panel(m, "CoinShopPanel", {940, 470}, "COIN SHOP", m.coinShopButton);
  RewaredAdsEvents& events = panel_advert_events(p.panel, dispatcher);
  ui.label("CoinShopHint", &p.box, {0.5f, 0}, {0, 104}, {840, 34}, "Watch an advert for free coins, one step after another", 22)
      .color = {1, 1, 1, 0.75f};
  auto& ladder = p.panel.add<checkENableStatus>();
  for (int i = 0; i < 4; ++i) {
    const int amount = checkENableStatus::kSteps[i];
    const std::string n = "Ladder" + std::to_string(amount);
    // Children: 0 the advert button (the step open now), 1 not reached yet, 2 taken.
    GameObject& step = ui.node(n, &p.box, {0.5f, 0}, {(i - 1.5f) * 214.0f, 290}, {196, 250});
    step.add<Image>().color = {0.1f, 0.17f, 0.3f, 1};
    watch_advert_button(ui, n + "Watch", step, {0.5f, 1}, {0, -44}, {176, 60}, "WATCH", 11 + i, events);
    GameObject& locked = ui.node(n + "Locked", &step, {0.5f, 1}, {0, -44}, {176, 60});
    ui.image(n + "Lock", &locked, {0, 0.5f}, {40, 0}, {32, 32}, "lock", {1, 1, 1, 0.6f});
    ui.label(n + "LockedText", &locked, {0.5f, 0.5f}, {18, 0}, {120, 40}, "LOCKED", 20).color = {1, 1, 1, 0.6f};
    // A step not reached yet, pressed, names the one to take first.
    World* w = &m.w;
    locked.add<Button>().add_listener([w] {
      const std::vector<int> shown = checkENableStatus::shown_children(w->store());
      for (size_t open = 0; open < shown.size(); ++open)
        if (shown[open] == 0)
          Toast::post(*w, "Not open yet",
                      "Collect the " + std::to_string(checkENableStatus::kSteps[open]) +
                          " coins step first: the steps open one after another.",
                      "lock");
    });
    GameObject& taken = ui.node(n + "Taken", &step, {0.5f, 1}, {0, -44}, {176, 60});
    ui.image(n + "Check", &taken, {0, 0.5f}, {36, 0}, {34, 34}, "check", {0.35f, 0.9f, 0.45f, 1});
    ui.label(n + "TakenText", &taken, {0.5f, 0.5f}, {18, 0}, {130, 40}, "COLLECTED", 19).color = {0.35f, 0.9f, 0.45f, 1};
    ui.image(n + "Coin", &step, {0.5f, 0}, {0, 74}, {80, 80}, "coin", kGold).raycast_target = false;
    ui.label(n + "Amount", &step, {0.5f, 0}, {0, 146}, {180, 44}, std::to_string(amount), 34).bold = true;
    ladder.buttons.push_back(&step);
  }
  dispatcher.shop = &p.panel;
}

void build_menu_reward_panels(MenuScene& m) {
  // The menu's dispatcher (`m.rewards`) pays every watch-advert button of the menu, these
  // panels' and the front end's offers alike.
  GameObject& root = *m.rewardPanels;
  RewardManager& dispatcher = m.rewards;
  // Sits on the root, not on a panel, because every panel starts inactive.
  root.add<RewardManagersecond>();
  build_menu_daily_reward(m);
  build_menu_spin_wheel(m, dispatcher);
  build_menu_lottery(m, dispatcher);
  build_menu_coin_shop(m, dispatcher);
}

}  // namespace sky
