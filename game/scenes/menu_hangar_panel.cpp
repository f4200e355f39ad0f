// The hangar: the eight aircraft of the roster on the turning stand, name and class, the four
// stat bars, the thumbnail strip with lock pictures, next and previous, price with the buy
// button, and the button that takes the owned aircraft on to the mode list.
#include <algorithm>

#include "engine/ui/focus_start.hpp"
#include "engine/ui/slider.hpp"
#include "game/aircraft/aircraft_factory.hpp"
#include "game/aircraft/aircraft_roster.hpp"
#include "game/front_end/hangar_turntable.hpp"
#include "game/front_end/jets_locking_unlocking.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/level_play/activate_with.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/scenes/select_helicopter_parts.hpp"

namespace sky {
namespace {

// The bars compare the aircraft with one another: each stat is the roster's own number over
// the best of the eight, so the hangar and the flight model never disagree.
struct BarStats {
  float health, efficiency, speed, radar;
};
BarStats raw_stats(const AircraftStats& a) {
  const float gun = static_cast<float>(a.gun.damage) / std::max(a.gun.fire_rate, 0.01f);
  return {static_cast<float>(a.hit_points), gun + a.missiles.damage * 0.5f,
          a.flight.forward_speed + a.flight.roll_speed * 0.1f + a.flight.bank_turn_rate * 0.2f, a.missiles.lock_distance};
}

void fill_stats(jetsLockingUnlocking& j, const AircraftRoster& roster) {
  BarStats best{1, 1, 1, 1};
  std::vector<BarStats> raw;
  for (int i = 0; i < jetsLockingUnlocking::kAircraftCount; ++i) {
    const BarStats s = raw_stats(roster.player_aircraft(i));
    raw.push_back(s);
    best = {std::max(best.health, s.health), std::max(best.efficiency, s.efficiency), std::max(best.speed, s.speed),
            std::max(best.radar, s.radar)};
  }
  for (const BarStats& s : raw) {
    // A floor keeps the weakest aircraft's bars visible.
    j.health.push_back(0.15f + 0.85f * s.health / best.health);
    j.efficiency.push_back(0.15f + 0.85f * s.efficiency / best.efficiency);
    j.speed.push_back(0.15f + 0.85f * s.speed / best.speed);
    j.radar.push_back(0.15f + 0.85f * s.radar / best.radar);
  }
  for (int i = 0; i < jetsLockingUnlocking::kAircraftCount; ++i) {
    const AircraftStats& a = roster.player_aircraft(i);
    j.price.push_back(a.price);
    j.names.push_back(a.name);
  }
}

Slider& stat_row(UiBuilder& ui, GameObject& box, const std::string& name, const char* caption, int row) {
  const float y = 62 + row * 46.0f;
  ui.label(name + "Label", &box, {0, 0}, {74, y}, {120, 30}, caption, 20, TextAlign::Left);
  auto& bar = ui.node(name, &box, {0, 0}, {225, y}, {170, 24});
  Slider& s = bar.add<Slider>();
  s.interactable = false;
  s.show_handle = false;
  return s;
}

}  // namespace

void build_menu_hangar(MenuScene& m) {
  UiBuilder& ui = m.ui;
  MainMenuUI& menu = m.menu;
  const AircraftRoster& roster = AircraftRoster::current();
  GameObject& hangar = ui.fill("HeliSelection", &m.canvas);
  menu.HeliSelection = &hangar;
  // The touch area over the stand comes first, so every hangar button lies above it.
  Button& pad = ui.button("TrackPad", &hangar, {0.5f, 0.5f}, {0, -40}, {620, 300}, "", nullptr, "", glm::vec4(0));
  pad.focusable = false;
  menu.trackPad = &pad.game_object();
  auto& j = hangar.add<jetsLockingUnlocking>();
  fill_stats(j, roster);
  j.imageUnlockHelicopter = "helicopter_icon";
  j.imageUnlockAeroplane = "jet_icon";

  // The aircraft on the stand, only the shown one active.
  auto& turn = m.w.create_object("Turntable", m.stage);
  for (int i = 0; i < jetsLockingUnlocking::kAircraftCount; ++i) {
    GameObject& model = spawn_player_aircraft_model(m.w, i, &turn);
    model.transform().set_local_position({0, 1.4f, 0});
    model.set_active(i == 0);  // the hangar shows its aircraft from its first visit on
    j.Jets.push_back(&model);
  }
  turn.add<HangarTurntable>().trackPad = &pad;
  menu_icon_button(m, hangar, "HangarBack", {0, 0}, {60, 56}, "arrow_left").add_call(&menu, "Selectionback");
  menu_coin_pill(m, hangar, "HangarCoins");
  Text& name = ui.label("AircraftName", &hangar, {0.5f, 0}, {0, 56}, {500, 60}, "", 50);
  name.bold = true;
  j.nameText = &name;
  ui.label("HangarCaption", &hangar, {0.5f, 0}, {0, 104}, {500, 28}, "HANGAR", 22).color = kGold;

  GameObject& stats = ui.node("StatsPanel", &hangar, {1, 0}, {-190, 250}, {320, 240});
  stats.add<Image>().color = kPanel;
  ui.label("StatsTitle", &stats, {0.5f, 0}, {0, 28}, {300, 30}, "PERFORMANCE", 22).bold = true;
  j.healthSlider = &stat_row(ui, stats, "HealthBar", "ARMOUR", 0);
  j.EfficiencySlider = &stat_row(ui, stats, "EfficiencyBar", "FIREPOWER", 1);
  j.SpeedSlider = &stat_row(ui, stats, "SpeedBar", "SPEED", 2);
  j.radrSlider = &stat_row(ui, stats, "RadarBar", "RADAR", 3);

  menu_icon_button(m, hangar, "PreviousAircraft", {0.5f, 1}, {-400, -170}, "arrow_left", 84).add_call(&j, "priviousJet");
  menu_icon_button(m, hangar, "NextAircraft", {0.5f, 1}, {400, -170}, "arrow_right", 84).add_call(&j, "nextJet");

  // Thumbnails: a direct pick of each aircraft, locked ones marked.
  const PreferenceStore& store = m.w.store();
  for (int i = 0; i < jetsLockingUnlocking::kAircraftCount; ++i) {
    const std::string n = "Thumb" + std::to_string(i);
    const glm::vec2 at{-301 + i * 86.0f, -170};
    // A gold frame round the aircraft on the stand, drawn under its thumbnail: it comes and
    // goes with that aircraft's model.
    Image& shown = ui.image(n + "Shown", &hangar, {0.5f, 1}, at, {84, 72}, "", kGold);
    shown.raycast_target = false;
    shown.game_object().set_active(false);
    j.Jets[static_cast<size_t>(i)]->add<ActivateWith>().target = &shown.game_object();
    Button& t = ui.button(n, &hangar, {0.5f, 1}, at, {76, 64}, "", nullptr, "", kPanel);
    ui.image(n + "Icon", &t.game_object(), {0.5f, 0.5f}, {0, 0}, {46, 46},
             i < jetsLockingUnlocking::kFirstAeroplane ? "helicopter_icon" : "jet_icon")
        .raycast_target = false;
    Image& lock = ui.image(n + "Lock", &t.game_object(), {1, 0}, {-14, 14}, {24, 24}, "lock", kGold);
    lock.raycast_target = false;
    lock.game_object().set_active(store.get_int(jet_key(i)) != 1 && i != 0);
    j.ImageLocking.push_back(&lock.game_object());
    t.add_listener([&j, i] { j.PlayerIndexSet(i); });
  }

  // Locked: price and buy. Owned: fly it.
  GameObject& price = ui.node("PriceTag", &hangar, {0.5f, 1}, {-130, -72}, {220, 68});
  price.add<Image>().color = kPanel;
  ui.image("PriceCoin", &price, {0, 0.5f}, {36, 0}, {38, 38}, "coin", kGold);
  Text& price_text = ui.label("PriceText", &price, {0.5f, 0.5f}, {18, 0}, {150, 56}, "", 32);
  price_text.bold = true;
  j.priceTextObj = &price;
  j.priceText = &price_text;
  Button& buy = ui.button("BuyButton", &hangar, {0.5f, 1}, {110, -72}, {220, 72}, "", &j, "unlockWithCoin", kGold);
  Image& buy_picture = ui.image("BuyPicture", &buy.game_object(), {0, 0.5f}, {38, 0}, {40, 40}, "helicopter_icon",
                                {0.1f, 0.1f, 0.1f, 1});
  buy_picture.raycast_target = false;
  ui.label("BuyLabel", &buy.game_object(), {0.5f, 0.5f}, {20, 0}, {150, 60}, "BUY", 30).color = {0.1f, 0.1f, 0.1f, 1};
  j.buyButton = &buy_picture;
  j.unlockButtons = {&buy.game_object()};
  Button& fly = ui.button("SelectAircraft", &hangar, {0.5f, 1}, {0, -72}, {320, 80}, "SELECT & FLY", &menu, "BackToMENU", kGreen);
  j.playButton = &fly.game_object();
  // Whichever of the two the shown aircraft offers.
  hangar.add<FocusStart>(std::vector<Ref<GameObject>>{&fly.game_object(), &buy.game_object()});
  hangar.set_active(false);
}

}  // namespace sky
