#include "tests/campaign/campaign_player.hpp"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "backends/bullet/bullet_physics_world.hpp"
#include "engine/core/asset_directory.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/local_services.hpp"
#include "engine/scenario/scenario_values.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/aircraft/aircraft_roster.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/game_setup.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/player_data/preferences.hpp"
#include "tests/campaign/hud_pilot.hpp"

namespace sky::test {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kAircraft = 8;
constexpr double kLongestFlight = 600;  // seconds; a level still open then counts as lost
// Below this many bullets in stock the shop's cheapest pack is bought before a flight: more than
// the hardest level has used.
constexpr long kLowBullets = 400;
constexpr long kBulletsPrice = 1000;
// Missiles run out too, and a used-up stock stays used up: the cheapest pack (one missile) is
// bought until there is a pair for the flight.
constexpr long kLowMissiles = 2;
constexpr long kMissilesPrice = 1000;

}  // namespace

struct CampaignPlayer::Impl {
  LocalServices services;
  World w;
  std::unique_ptr<FrameDriver> driver;
  std::string* fault = nullptr;

  explicit Impl(uint32_t seed) {
    AssetDirectory::set(SKYREND_SOURCE_DIR "/assets");
    w.set_services(std::make_shared<PlatformServices>(services.view(&w.store())));
    w.seed(seed);
    w.set_physics(std::make_unique<BulletPhysicsWorld>());
    Preferences::bind_store(&w.store());
    if (auto err = setup_game(w)) fail("cannot start: " + *err);
    w.scenes().load(first_scene());
    driver = std::make_unique<FrameDriver>(w);
  }
  ~Impl() {
    w.shutdown();
    Preferences::bind_store(nullptr);
  }

  bool fail(const std::string& why) {
    if (fault && fault->empty()) *fault = why;
    return false;
  }
  void frame() { driver->run_frame(kFrame); }
  void run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) frame();
  }
  bool until(const std::function<bool()>& done, double within) {
    for (double t = 0; t <= within; t += kFrame) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  bool in_scene(const std::string& name) const { return w.scenes().active_scene() == name; }

  // The object a name shows: "Class.field[i]" of a live behaviour, or a live object's name.
  GameObject* object(const std::string& what) {
    if (what.find('.') == std::string::npos) return w.find(what);
    FieldLookup f = lookup_field(w, what);
    return f.error.empty() ? f.value.object() : nullptr;
  }
  bool shown(const std::string& what) {
    GameObject* o = object(what);
    return o && o->active_in_hierarchy();
  }
  // A button a player could press now: shown, interactable, not under the menu's loading cover.
  Button* pressable(const std::string& what) {
    GameObject* o = object(what);
    Button* b = o && o->active_in_hierarchy() ? o->get<Button>() : nullptr;
    if (!b || !b->interactable) return nullptr;
    if (in_scene("SelectHelicopter") && shown("MainMenuUI.LoadingwithBanner")) return nullptr;
    return b;
  }
  bool press(const std::string& what, double within = 12) {
    if (!until([&] { return pressable(what) != nullptr; }, within))
      return fail("no button " + what + " to press in " + w.scenes().active_scene());
    // A player's hand takes a moment to reach what has just appeared.
    run(0.25);
    Button* b = pressable(what);
    if (!b) return fail("the button " + what + " went away");
    b->click();
    frame();
    return true;
  }
  // The menu panel on show, its loading cover gone.
  bool wait_for_panel(const std::string& panel) {
    return until([&] { return shown(panel) && !shown("MainMenuUI.LoadingwithBanner"); }, 15) || fail("the menu never showed " + panel);
  }
  std::string text_of(const std::string& what) {
    GameObject* o = object(what);
    const Text* t = o ? o->get<Text>() : nullptr;
    return t ? t->text : std::string();
  }
  long coins() { return w.store().get_int("score"); }
  // Gameplay scene loaded afresh (a new level setup) after `before`.
  // The level setup in play now, held by reference: the next one may take its memory.
  static Ref<GameObject> level_in_play() {
    return LevelManager::Instance ? &LevelManager::Instance->game_object() : nullptr;
  }
  bool new_level_since(const Ref<GameObject>& before, double within) {
    const bool had = before.get() != nullptr;
    return until([&] {
      const LevelManager* lm = LevelManager::Instance;
      if (!lm) return false;
      const bool fresh = !had || !before.get() || &lm->game_object() != before.get();
      // Started: the level setup has chosen the aircraft.
      return in_scene("SkyrendGamePlay") && lm && fresh && lm->Player.get() && GameManager::instance;
    }, within) && (run(0.1), true);
  }
};

CampaignPlayer::CampaignPlayer(uint32_t seed) : impl_(std::make_unique<Impl>(seed)) { impl_->fault = &fault_; }
CampaignPlayer::~CampaignPlayer() = default;

std::vector<CampaignRow> CampaignPlayer::play(int last, int max_tries, std::ostream* progress) {
  Impl& p = *impl_;
  std::vector<CampaignRow> rows;
  if (!fault_.empty()) return rows;
  // First run: the boot scene, the splash and its privacy panel.
  if (!p.until([&] { return p.in_scene("SplashScene"); }, 30)) return p.fail("the splash never came"), rows;
  if (!p.press("SplashScene.acceptButton") || !p.until([&] { return p.in_scene("SelectHelicopter"); }, 20))
    return p.fail("the menu never came after the splash"), rows;

  int owned = 0;  // the best aircraft bought so far (hangar order is the order of strength)
  auto price_of = [&](int index) {
    return index < kAircraft ? AircraftRoster::current().player_aircraft(index).price : 1 << 30;
  };

  // From the menu's home: the hangar (buying while the coins allow), the mode card, the level.
  auto menu_to_level = [&](int level) {
    if (!p.until([&] { return p.in_scene("SelectHelicopter"); }, 20)) return p.fail("no menu");
    p.run(0.2);
    if (p.shown("mainmenu.AwatarSelect") && !p.press("Avatar.ContinueBtn")) return false;
    if (!p.press("PlayButton")) return false;
    // The price shown on the next aircraft's page and the coins in the corner decide.
    while (owned + 1 < kAircraft) {
      if (!p.press("Thumb" + std::to_string(owned + 1))) return false;
      const long price = std::atol(p.text_of("jetsLockingUnlocking.priceText").c_str());
      if (p.coins() <= price) break;
      if (!p.press("BuyButton")) return false;
      if (p.w.store().get_int("jet" + std::to_string(owned + 1)) != 1) return p.fail("the hangar took no coins");
      ++owned;
      bought_.push_back({level, owned});
      if (progress) *progress << "  bought " << AircraftRoster::current().player_aircraft(owned).name << " for " << price << ", "
                              << p.coins() << " coins left\n";
    }
    if (!p.press("Thumb" + std::to_string(owned)) || !p.press("SelectAircraft")) return false;
    if (!p.wait_for_panel("MainMenuUI.modeselection")) return false;
    const int mode = (level - 1) / 8;
    if (!p.press("ModeButton" + std::to_string(mode)) || !p.wait_for_panel("MainMenuUI.challangeMode")) return false;
    if (!p.press("StartButton") || !p.wait_for_panel("MainMenuUI.Levelselection")) return false;
    const Ref<GameObject> before = p.level_in_play();
    if (!p.press("myLevelsSelection.levels[" + std::to_string((level - 1) % 8) + "]")) return false;
    if (!p.new_level_since(before, 20)) return p.fail("level " + std::to_string(level) + " never started from the list");
    return true;
  };
  // A player who watches the shop's counts keeps enough rounds and missiles for a level: the
  // stocks are shared by every aircraft and only the shop refills them. Bought at the start of a
  // flight.
  auto restock = [&](CampaignRow& row) {
    // The first level's tutorial has no pause button yet; its stock is the first aircraft's full one.
    if (!p.until([&] { return p.pressable("PauseButton") != nullptr; }, 3)) return true;
    if (!p.press("PauseButton")) return false;
    if (p.pressable("BriefingClose") && !p.press("BriefingClose")) return false;
    if (!p.press("AmmoShopOpen")) return false;
    auto have = [&](const std::string& goods) {
      const std::string shown = p.text_of("Ammo" + goods + "Count");  // "You have N"
      const size_t digits = shown.find_first_of("-0123456789");
      return digits == std::string::npos ? 0L : std::atol(shown.c_str() + digits);
    };
    auto buy = [&](const std::string& goods, long low, long price, int& bought) {
      while (have(goods) < low && p.coins() >= price) {
        const long before = have(goods);
        if (!p.press("Ammo" + goods + "Buy" + std::to_string(price))) return false;
        if (have(goods) <= before) return p.fail("the ammo shop took no coins");
        bought += static_cast<int>(have(goods) - before);
        row.ammo_coins += price;
        if (progress)
          *progress << "  bought " << have(goods) - before << " " << goods << ", " << have(goods) << " in stock, " << p.coins()
                    << " coins left\n";
      }
      return true;
    };
    if (!buy("Bullets", kLowBullets, kBulletsPrice, row.bullets_bought)) return false;
    if (!buy("Missiles", kLowMissiles, kMissilesPrice, row.missiles_bought)) return false;
    return p.press("AmmoShopClose") && p.press("ResumeButton");
  };
  // Leaves the level that is loaded for the menu through the pause panel.
  auto pause_to_menu = [&] {
    if (!p.press("PauseButton") || !p.press("HomeButton")) return false;
    return p.until([&] { return p.in_scene("SelectHelicopter"); }, 10) || p.fail("the pause panel's home led nowhere");
  };

  if (!menu_to_level(1)) return rows;
  for (int level = 1; level <= last; ++level) {
    CampaignRow row;
    row.level = level;
    LevelManager* lm = LevelManager::Instance;
    // A new mode starts from its card; a better aircraft is bought as soon as the coins allow.
    const bool new_mode = level > 1 && (level - 1) % 8 == 0;
    const bool can_buy = owned + 1 < kAircraft && p.coins() > price_of(owned + 1);
    if (level > 1 && (new_mode || can_buy || !lm || lm->curLevel != level)) {
      if (!pause_to_menu() || !menu_to_level(level)) return rows;
    }
    row.coins_before = p.coins();
    for (row.tries = 1; row.tries <= max_tries; ++row.tries) {
      lm = LevelManager::Instance;
      if (!lm || lm->curLevel != level)
        return p.fail("level " + std::to_string(level) + " is not the one loaded (" + (lm ? std::to_string(lm->curLevel) : "none") + ")"), rows;
      row.aircraft = AircraftRoster::current().player_aircraft(lm->jetno).name;
      row.quota = lm->quota();
      if (!restock(row)) return rows;
      HudPilot pilot;
      double t = 0, quota_at = -1;
      for (; t < kLongestFlight; t += kFrame) {
        if (p.shown("GameManager.pnLevelComplete") || p.shown("GameManager.pnGameOver")) break;
        if (p.pressable("BriefingClose")) {
          p.pressable("BriefingClose")->click();
        }
        pilot.fly(p.w);
        p.frame();
        if (quota_at < 0 && lm->totalKills >= lm->quota()) {
          quota_at = t;
          if (GameObject* me = lm->Player.get())
            if (DamageManager* dm = me->get<DamageManager>()) row.hp = dm->HP, row.hp_max = static_cast<int>(dm->totalhealth);
        }
      }
      pilot.let_go(p.w);
      row.kills = lm->totalKills;
      row.won = p.shown("GameManager.pnLevelComplete");
      if (progress) {
        char line[200];
        std::snprintf(line, sizeof line, "level %2d try %d (%s): %s at %.1f s, kills %d/%d, hp %d/%d, stock left %d bullets, %d missiles\n",
                      level, row.tries, row.aircraft.c_str(), row.won ? "won" : "lost", quota_at >= 0 ? quota_at : t, row.kills,
                      row.quota, row.hp, row.hp_max, p.w.store().get_int("Bullets"), p.w.store().get_int("Missiles"));
        *progress << line << std::flush;
      }
      if (row.won) {
        row.seconds = quota_at;
        break;
      }
      row.hp = 0;
      const Ref<GameObject> before = p.level_in_play();
      // Try again from the panel, or, with the level still open, from the pause panel.
      if (p.shown("GameManager.pnGameOver") ? !p.press("ReplayFailButton") : (!p.press("PauseButton") || !p.press("RestartButton")))
        return rows;
      if (row.tries < max_tries && !p.new_level_since(before, 40)) return p.fail("the replay never started"), rows;
    }
    if (!row.won) {
      row.tries = max_tries;
      rows.push_back(row);
      p.fail("level " + std::to_string(level) + " lost " + std::to_string(max_tries) + " times");
      return rows;
    }
    // The payout comes with the next button; it is in once the next level has loaded.
    const Ref<GameObject> before = p.level_in_play();
    if (!p.press("NextButton") || !p.new_level_since(before, 20)) return p.fail("the next button led nowhere"), rows;
    row.coins_after = p.coins();
    rows.push_back(row);
  }
  return rows;
}

void CampaignPlayer::print_table(std::ostream& out, const std::vector<CampaignRow>& rows) {
  out << "| Level | Aircraft | Time to win | Hit points left | Kills / quota | Coins before | Coins after | Bullets bought | Missiles bought | Tries |\n"
      << "|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const CampaignRow& r : rows) {
    char line[200];
    std::snprintf(line, sizeof line, "| %d | %s | %s | %d / %d | %d / %d | %ld | %ld | %d | %d | %d |\n", r.level,
                  r.aircraft.c_str(), r.won ? (std::to_string(static_cast<int>(r.seconds + 0.5)) + " s").c_str() : "lost", r.hp,
                  r.hp_max, r.kills, r.quota, r.coins_before, r.coins_after, r.bullets_bought, r.missiles_bought, r.tries);
    out << line;
  }
}

}  // namespace sky::test
