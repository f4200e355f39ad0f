#pragma once
// A scripted newcomer at the keyboard: slower and rougher than the test pilot. It knows only
// the enemies the chase view shows (with nothing in view, it turns toward the radar's nearest
// dot at its own height), sees the fight 0.4 s late (what it does now is what it decided on
// what it saw then), aims where the enemy is (never ahead of it), steers with the four steering
// keys through the same easing as the real keyboard, with wide dead bands, and holds the gun
// while the enemy looks lined up.
#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/object_ref.hpp"
#include "engine/core/world.hpp"
#include "engine/input/key_stick_ramp.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/flight_view.hpp"
#include "game/aircraft/player_controller.hpp"
#include "game/level_play/mission_way_point.hpp"

namespace sky::test {

// An angle in degrees brought into -180..180.
inline float wrap180(float d) {
  d = std::fmod(d + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

class NewcomerPilot {
 public:
  static constexpr double kReactionSeconds = 0.4;
  static constexpr float kAnticipationSeconds = 0.8f;
  static constexpr float kExtendSeconds = 6;
  static constexpr float kSightMetres = 1500, kViewHalfAngle = 30, kLoseSightSeconds = 1.5f;

  // One frame: look, decide, and work the keys decided `kReactionSeconds` ago.
  void fly_frame(World& w, double now, float dt) {
    decisions_.push_back({now, decide(w, dt)});
    while (!decisions_.empty() && decisions_.front().at <= now - kReactionSeconds) {
      acting_ = decisions_.front().keys;
      decisions_.pop_front();
    }
    const glm::vec2 stick = ramp_.update({static_cast<float>(acting_.roll), static_cast<float>(acting_.pitch)}, dt);
    w.input().set_axis("Mouse X", stick.x);
    w.input().set_axis("Mouse Y", stick.y);
    w.input().set_button("Fire4", acting_.gun);
  }

 private:
  struct Keys {
    int roll = 0, pitch = 0;  // -1, 0 or 1: which steering key of the axis is down
    bool gun = false;
  };
  struct Decision {
    double at;
    Keys keys;
  };

  // A key goes down when the error passes `press` and comes up once it falls under `let_go`.
  static int key_for(float error, int down, float press, float let_go) {
    if (down != 0 && error * static_cast<float>(down) > let_go) return down;
    if (error > press) return 1;
    if (error < -press) return -1;
    return 0;
  }

  // What the chase view shows: in front of the camera, within the middle of the picture.
  static bool in_view(const GameObject& o) {
    const Transform* cam = FlightView::instance ? FlightView::instance->cameraTransform : nullptr;
    if (!cam) return true;
    const glm::vec3 to = o.transform().position() - cam->position();
    const float d = glm::length(to);
    return d < kSightMetres && (d < 1e-3f || glm::dot(to / d, cam->forward()) > std::cos(glm::radians(kViewHalfAngle)));
  }

  static bool alive(GameObject* o) {
    if (!o || o->destroy_pending() || !o->active_in_hierarchy()) return false;
    DamageManager* dm = o->get<DamageManager>();
    return !dm || !dm->dead;
  }

  // Keeps its enemy while it is in view (or lost from it for a moment); else takes the nearest
  // one in view. An enemy out of view (behind, or right under the aircraft) it does not know of.
  GameObject* pick_target(World& w, glm::vec3 pos, float dt) {
    GameObject* goal = target_.get();
    if (!alive(goal)) goal = nullptr;
    if (goal && in_view(*goal)) out_of_view_ = 0;
    else if (goal && (out_of_view_ += dt) > kLoseSightSeconds) goal = nullptr;
    if (goal) return goal;
    float best = 0;
    for (GameObject* o : w.find_all_with_tag("Enemy")) {
      if (!alive(o) || !in_view(*o)) continue;
      const float d = glm::length(o->transform().position() - pos);
      if (!goal || d < best) goal = o, best = d;
    }
    target_ = goal;
    out_of_view_ = 0;
    extending_ = false;
    return goal;
  }

  // With nothing in view, the radar's nearest dot: a bearing, no height.
  static GameObject* nearest_on_radar(World& w, glm::vec3 pos) {
    GameObject* best = nullptr;
    float best_d = 0;
    for (GameObject* o : w.find_all_with_tag("Enemy")) {
      if (!alive(o)) continue;
      const glm::vec3 d = o->transform().position() - pos;
      const float flat = std::hypot(d.x, d.z);
      if (!best || flat < best_d) best = o, best_d = flat;
    }
    return best;
  }

  Keys decide(World& w, float dt) {
    Keys k;
    PlayerController* pc = PlayerController::first_active(w);
    FlightModel* f = pc ? pc->game_object().get<FlightModel>() : nullptr;
    if (!f) return k;
    const Transform& me = pc->transform();
    const glm::vec3 pos = me.position();
    GameObject* goal = pick_target(w, pos, dt);
    GameObject* aim = goal;
    GameObject* radar = goal ? nullptr : nearest_on_radar(w, pos);
    if (!aim) aim = radar;
    if (!aim)
      if (MissionWayPoint* m = w.find_object_of_type<MissionWayPoint>()) aim = m->target.get();
    if (!aim) return k;
    glm::vec3 to = aim->transform().position() - pos;
    if (aim == radar) to.y = 0;  // the radar shows no height: hold it
    const float d = glm::length(to);
    const float flat = std::hypot(to.x, to.z);
    float turn = wrap180(glm::degrees(std::atan2(to.x, to.z)) - f->heading_degrees());
    float want_pitch = std::clamp(glm::degrees(std::atan2(to.y, flat)), -45.0f, 45.0f);
    // Passed too close to turn onto (a boat below, or an enemy inside the turn): fly on, climb
    // a little, and come round again from farther out.
    const bool ground = goal && !goal->get<DamageManager>();
    // An enemy that follows cannot be left behind: after a few seconds, turn and fight.
    if (goal && !extending_ && flat < (ground ? 250.0f : 150.0f) && std::abs(turn) > (ground ? 25.0f : 50.0f)) {
      extending_ = true;
      extend_left_ = kExtendSeconds;
    }
    extend_left_ -= dt;
    if (extending_ && (flat > (ground ? 550.0f : 400.0f) || extend_left_ <= 0)) extending_ = false;
    if (extending_) {
      turn = 0;
      want_pitch = std::clamp((aim->transform().position().y + (ground ? 120.0f : 20.0f) - pos.y) / 4, -15.0f, 20.0f);
    } else if (ground && d < 100) {
      want_pitch = 20;
    }
    // The nose is already swinging toward the enemy: ease off before it gets there.
    const float heading = f->heading_degrees();
    const float swing = have_heading_ && dt > 0 ? wrap180(heading - last_heading_) / dt : 0.0f;
    last_heading_ = heading;
    have_heading_ = true;
    const float want_bank = std::clamp((turn - swing * kAnticipationSeconds) * 1.5f, -45.0f, 45.0f);
    // Where the bank and the nose are heading, not where they are: after a few turns a new
    // player lets go of a key before the aircraft gets there.
    const float bank = f->bank_degrees() + f->roll_rate() * kAnticipationSeconds;
    const float pitch = f->pitch_degrees() + f->pitch_rate() * kAnticipationSeconds;
    k.roll = key_for(want_bank - bank, held_.roll, 10, 3);
    k.pitch = key_for(want_pitch - pitch, held_.pitch, 8, 3);
    const float c = std::clamp(glm::dot(to / std::max(d, 1e-3f), me.forward()), -1.0f, 1.0f);
    const float off = glm::degrees(std::acos(c));
    k.gun = goal && d <= 650 && c > 0 && (off <= 8 || d * std::sqrt(std::max(0.0f, 1 - c * c)) <= 8);
    held_ = k;
    return k;
  }

  KeyStickRamp ramp_;
  std::deque<Decision> decisions_;
  Keys acting_{}, held_{};
  Ref<GameObject> target_;
  bool extending_ = false;
  float extend_left_ = 0;
  float out_of_view_ = 0;
  float last_heading_ = 0;
  bool have_heading_ = false;
};

}  // namespace sky::test
