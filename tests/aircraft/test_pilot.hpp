#pragma once
// A headless campaign level flown by a scripted "test pilot": the real gameplay scene with
// Bullet physics and a seeded world, and a pilot that works the touch stick roughly the way a
// new player does: bank toward the nearest enemy, point the nose at it and hold the gun while
// it looks lined up. Used to keep the first levels winnable and gentle.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "backends/bullet/bullet_physics_world.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/local_services.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/player_controller.hpp"
#include "game/events/enemy_down.hpp"
#include "game/events/player_hit.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/level_play/mission_way_point.hpp"
#include "game/player_data/preferences.hpp"
#include "game/scenes/game_scenes.hpp"
#include "tests/aircraft/newcomer_pilot.hpp"

namespace sky::test {

// How one flight of a level ended.
struct LevelRun {
  int level = 0;
  bool won = false;        // the level-complete panel came up
  bool died = false;       // the player's aircraft was destroyed
  double end_time = -1;    // seconds from the scene start to the quota (won) or the loss
  int hp = 0, hp_max = 0;  // the player's hit points at the end
  int kills = 0, quota = 0;
  double first_hit = -1;   // seconds from the scene start to the first damage the player took
  std::string first_hit_by;  // the kind of enemy that fired it ("jet", "base_helicopter", ...)
  std::map<std::string, int> damage_by;  // hit points lost, by the kind of enemy that dealt them
  std::string kill_log;  // each kill in order: when and what ("31s tank")
};

// How the level starts: as for anyone who has won a level, as a fresh player's lesson flight,
// or with the lesson done but no level won yet (from the lesson's spawn point, no lesson).
enum class LevelStart { Plain, Lesson, BeforeFirstWin };

enum class PilotStyle {
  Idle,   // hands off the stick and the gun
  Chase,  // steers at the nearest enemy, fires while it is inside the gun cone
  Gun,    // holds the gun, never touches the stick
  Newcomer,  // a slow keyboard player (NewcomerPilot)
};

class TestPilotFlight {
 public:
  explicit TestPilotFlight(unsigned seed) {
    auto view = std::make_shared<PlatformServices>(services_.view(&w.store()));
    w.set_services(view);
    w.seed(seed);
    w.set_physics(std::make_unique<BulletPhysicsWorld>());
    Preferences::bind_store(&w.store());
    register_game_scenes(w.scenes());
  }
  ~TestPilotFlight() {
    w.shutdown();
    Preferences::bind_store(nullptr);
  }

  // Plays `level` (1-24) from the start of the gameplay scene with hangar aircraft `aircraft`
  // (level 2 and 4 pick their own) for at most `limit` seconds, or until the level is settled.
  LevelRun fly(int level, PilotStyle style, double limit = 180, int aircraft = 0, LevelStart start = LevelStart::Plain) {
    PreferenceStore& s = w.store();
    s.set_int("level", level);
    s.set_int("mode", level <= 8 ? 0 : level <= 16 ? 8 : 16);
    s.set_int("currentPlayer", aircraft);
    s.set_int("levelNo1Tut", start == LevelStart::Lesson ? 0 : 1);
    s.set_int("completeTutDone", start == LevelStart::Plain ? 1 : 0);
    w.scenes().load("SkyrendGamePlay");
    LevelRun run;
    run.level = level;
    const double dt = 1.0 / 60;
    double t = 0;
    // A shot is put down to the live enemy nearest to where it came from.
    Connection hits = player_hit(w).connect([&](const PlayerHit& h) {
      std::string by = "unknown";
      float best = 30;
      for (GameObject* o : w.find_all_with_tag("Enemy")) {
        const float d = glm::distance(o->transform().position(), h.from);
        if (d < best) best = d, by = o->name();
      }
      if (run.first_hit_by.empty()) run.first_hit_by = by;
      run.damage_by[by] += h.damage;
    });
    Connection kills = enemy_down(w).connect([&](const EnemyDown& d) {
      if (!run.kill_log.empty()) run.kill_log += ", ";
      run.kill_log += std::to_string(static_cast<int>(t)) + "s " + (d.victim ? d.victim->name() : "?");
    });
    for (; t < limit; t += dt) {
      w.run_frame(dt);
      LevelManager* lm = LevelManager::Instance;
      GameManager* gm = GameManager::instance;
      if (!lm || !gm) continue;
      if (PlayerController* pc = PlayerController::first_active(w)) {
        if (DamageManager* dm = pc->game_object().get<DamageManager>()) {
          run.hp = dm->HP;
          run.hp_max = static_cast<int>(dm->totalhealth);
          if (run.first_hit < 0 && run.hp < run.hp_max) run.first_hit = t;
        }
      }
      run.kills = lm->totalKills;
      run.quota = lm->quota();
      if (gm->isOver && !gm->isCompleted) {
        run.died = !PlayerController::first_active(w);
        if (run.died) run.hp = 0;
        run.end_time = t;
        break;
      }
      if (lm->isComp && lm->totalKills >= lm->quota() && run.end_time < 0) run.end_time = t;
      if (gm->isCompleted) {
        run.won = true;
        break;
      }
      if (style == PilotStyle::Chase) steer();
      if (style == PilotStyle::Gun) w.input().set_button("Fire4", true);
      if (style == PilotStyle::Newcomer) newcomer_.fly_frame(w, t, static_cast<float>(dt));
    }
    w.input().set_axis("Mouse X", 0);
    w.input().set_axis("Mouse Y", 0);
    w.input().set_button("Fire4", false);
    return run;
  }

  // One frame of the chasing pilot. It keeps one target until it is gone (the nearest when it
  // picks), turns toward it by banking, points the nose at it and holds the gun while it sits
  // within the gun cone and range. A ground target that is too close to line up on is left
  // behind first: fly on, climb a little, and come round again from farther out.
  void steer() {
    constexpr float kFullStick = 0.57f;  // the stick reading that gives a full command
    constexpr float kGunCone = 8, kGunRadius = 8, kGunRange = 700;
    float mx = 0, my = 0;
    bool fire = false;
    PlayerController* pc = PlayerController::first_active(w);
    FlightModel* f = pc ? pc->game_object().get<FlightModel>() : nullptr;
    if (f) {
      const Transform& me = pc->transform();
      const glm::vec3 pos = me.position();
      GameObject* goal = target_.get();
      if (goal && (goal->destroy_pending() || !goal->active_in_hierarchy())) goal = nullptr;
      if (DamageManager* dm = goal ? goal->get<DamageManager>() : nullptr; dm && dm->dead) goal = nullptr;
      if (!goal) {
        float best_d = 0;
        for (GameObject* o : w.find_all_with_tag("Enemy")) {
          if (DamageManager* dm = o->get<DamageManager>(); dm && dm->dead) continue;
          const float d = glm::length(o->transform().position() - pos);
          if (!goal || d < best_d) goal = o, best_d = d;
        }
        target_ = goal;
        extending_ = false;
      }
      // Nothing to shoot at: head for the level's waypoint, where the rest of the level waits.
      GameObject* waypoint = nullptr;
      if (!goal)
        if (MissionWayPoint* m = w.find_object_of_type<MissionWayPoint>()) waypoint = m->target.get();
      if (GameObject* aim = goal ? goal : waypoint) {
        const glm::vec3 to = aim->transform().position() - pos;
        const float d = glm::length(to);
        const float flat = std::hypot(to.x, to.z);
        const bool ground = goal && goal->get<DamageManager>() == nullptr;
        float turn = wrap180(glm::degrees(std::atan2(to.x, to.z)) - f->heading_degrees());
        float want_pitch = std::clamp(glm::degrees(std::atan2(to.y, flat)), -60.0f, 60.0f);
        if (ground) {
          if (!extending_ && flat < 220 && std::abs(turn) > 20) extending_ = true;
          if (extending_ && flat > 520) extending_ = false;
          if (extending_) {
            turn = 0;
            want_pitch = std::clamp((aim->transform().position().y + 110 - pos.y) / 4, -15.0f, 20.0f);
          } else if (d < 90) {
            want_pitch = 20;  // pull out of the dive
          }
        }
        const float want_bank = std::clamp(turn * 2, -55.0f, 55.0f);
        mx = std::clamp((want_bank - f->bank_degrees()) / 25, -1.0f, 1.0f) * kFullStick;
        my = std::clamp((want_pitch - f->pitch_degrees()) / 15, -1.0f, 1.0f) * kFullStick;
        // Held while the enemy looks lined up: near the middle of the view, or close ahead.
        const float c = std::clamp(glm::dot(to / std::max(d, 1e-3f), me.forward()), -1.0f, 1.0f);
        const float off = glm::degrees(std::acos(c));
        const float off_line = d * std::sqrt(std::max(0.0f, 1 - c * c));
        fire = goal && d <= kGunRange && c > 0 && (off <= kGunCone || off_line <= kGunRadius);
      }
    }
    w.input().set_axis("Mouse X", mx);
    w.input().set_axis("Mouse Y", my);
    w.input().set_button("Fire4", fire);
  }

  LocalServices services_;
  World w;

 private:
  Ref<GameObject> target_;
  bool extending_ = false;
  NewcomerPilot newcomer_;
};

inline LevelRun fly_level(int level, PilotStyle style, unsigned seed = 1, double limit = 180, int aircraft = 0,
                          LevelStart start = LevelStart::Plain) {
  TestPilotFlight f(seed);
  return f.fly(level, style, limit, aircraft, start);
}

}  // namespace sky::test
