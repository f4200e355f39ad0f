#include "tests/campaign/hud_pilot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/player_controller.hpp"
#include "game/level_play/hud_indicator.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/level_play/mini_map.hpp"
#include "game/level_play/mission_way_point.hpp"

namespace sky::test {
namespace {

constexpr float kFullStick = 0.57f;  // the stick reading that gives a full command
constexpr float kGunCone = 8, kGunRadius = 8, kGunRange = 700;
constexpr int kThrottleFinger = 1;

float wrap180(float d) {
  d = std::fmod(d + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

glm::vec2 centre_of(const GameObject& o) {
  const UiRect* r = o.get<UiRect>();
  if (!r) return glm::vec2(0);
  const Rect2 rc = r->canvas_rect();
  return (rc.min + rc.max) * 0.5f;
}

std::optional<CameraView> screen_view(const World& w) {
  Camera* cam = Camera::drawn(w);
  if (!cam) return std::nullopt;
  CameraView v;
  v.position = cam->transform().position();
  v.rotation = cam->transform().rotation();
  v.fov_y_degrees = cam->field_of_view;
  v.near_clip = cam->near_clip;
  v.far_clip = cam->far_clip;
  return v;
}

// The direction from the camera through a point of the screen.
glm::vec3 screen_ray(const CameraView& cam, glm::vec2 canvas, glm::vec2 at) {
  const float aspect = canvas.y > 0 ? canvas.x / canvas.y : 1.0f;
  const glm::mat4 inv = glm::inverse(projection_matrix(cam, aspect) * view_matrix(cam));
  const glm::vec2 ndc{at.x / canvas.x * 2 - 1, 1 - at.y / canvas.y * 2};
  glm::vec4 a = inv * glm::vec4(ndc, -1, 1), b = inv * glm::vec4(ndc, 1, 1);
  a /= a.w;
  b /= b.w;
  return glm::normalize(glm::vec3(b - a));
}

// The point along the ray from `eye` that lies `distance` from `from`.
glm::vec3 point_at_distance(glm::vec3 eye, glm::vec3 ray, glm::vec3 from, float distance) {
  const glm::vec3 o = eye - from;
  const float b = glm::dot(ray, o);
  const float disc = b * b - (glm::dot(o, o) - distance * distance);
  const float s = disc > 0 ? -b + std::sqrt(disc) : std::max(-b, 0.0f);
  return eye + ray * s;
}

float metres_of(const Text* t) { return t ? static_cast<float>(std::atof(t->text.c_str())) : 0.0f; }

GameObject* live_player(World& w) {
  PlayerController* pc = PlayerController::first_active(w);
  return pc ? &pc->game_object() : nullptr;
}

// Pitch toward the edge arrows that point up or down (0 when they point sideways or none show).
float arrow_pitch(World& w) {
  HudIndicator* hud = w.find_object_of_type<HudIndicator>();
  if (!hud || !hud->marks) return 0;
  int up = 0, down = 0;
  for (GameObject* a : hud->marks->children()) {
    if (!a->active_self() || a->name() != "EnemyEdgeArrow") continue;
    const Image* img = a->get<Image>();
    const float r = img ? wrap180(img->rotation_degrees) : 0;
    if (std::abs(r) < 50) ++up;
    else if (std::abs(r) > 130) ++down;
  }
  return down > up ? -35.0f : up > down ? 35.0f : 0.0f;
}

}  // namespace

std::vector<HudContact> HudPilot::read_contacts(World& w) {
  std::vector<HudContact> out;
  GameObject* me = live_player(w);
  const std::optional<CameraView> cam = screen_view(w);
  if (!me || !cam) return out;
  const glm::vec3 pos = me->transform().position();

  // Brackets: a place on the screen and a distance.
  HudIndicator* hud = w.find_object_of_type<HudIndicator>();
  if (hud && hud->marks) {
    const Canvas* canvas = nullptr;
    for (GameObject* o = hud->marks.get(); o && !canvas; o = o->parent()) canvas = o->get<Canvas>();
    const glm::vec2 size = canvas ? glm::vec2(canvas->width, canvas->height) : kCanvasReference;
    for (GameObject* b : hud->marks->children()) {
      if (!b->active_self() || b->name() != "EnemyBracket") continue;
      const Text* label = b->children().empty() ? nullptr : b->children().front()->get<Text>();
      HudContact c;
      c.seen = true;
      c.distance = metres_of(label);
      const Image* img = b->get<Image>();
      c.ground = img && img->color == HudIndicator::colour_of(HudIndicator::MarkKind::Ground);
      c.at = point_at_distance(cam->position, screen_ray(*cam, size, centre_of(*b)), pos, c.distance);
      out.push_back(c);
    }
  }

  // Radar dots of what no bracket shows: a bearing from the nose and a flat distance (the rim
  // holds everything beyond the radar's range).
  MiniMap* radar = w.find_object_of_type<MiniMap>();
  const UiRect* rr = radar ? radar->game_object().get<UiRect>() : nullptr;
  if (radar && rr && radar->game_object().active_in_hierarchy()) {
    const glm::vec2 mid = centre_of(radar->game_object());
    const float radius = std::min(rr->size.x, rr->size.y) * 0.5f - radar->dotSize * 0.5f;
    glm::vec3 fwd = me->transform().forward();
    fwd.y = 0;
    fwd = glm::dot(fwd, fwd) > 1e-6f ? glm::normalize(fwd) : glm::vec3(0, 0, 1);
    const glm::vec3 right{fwd.z, 0, -fwd.x};
    for (Image* dot : radar->dots) {
      if (!dot->game_object().active_self() || radius <= 0) continue;
      const glm::vec2 px = centre_of(dot->game_object()) - mid;
      const glm::vec2 off = px / radius;
      const glm::vec2 metres = MiniMap::from_radar(px, radar->range, radius, radar->centreClear);
      const glm::vec3 at = pos + right * metres.x + fwd * metres.y;
      const bool bracketed = std::any_of(out.begin(), out.end(), [&](const HudContact& c) {
        if (!c.seen) return false;
        const glm::vec2 d{c.at.x - at.x, c.at.z - at.z};
        return glm::length(d) < 80 || (glm::length(off) > 0.97f &&
                                       glm::dot(glm::normalize(glm::vec2(c.at.x - pos.x, c.at.z - pos.z)),
                                                glm::normalize(glm::vec2(at.x - pos.x, at.z - pos.z))) > 0.995f);
      });
      if (bracketed) continue;
      HudContact c;
      c.at = at;
      c.distance = glm::length(at - pos);
      out.push_back(c);
    }
  }
  return out;
}

void HudPilot::hold_throttle(World& w, bool down) {
  GameObject* button = w.find("SpeedUpButton");
  const bool reachable = button && button->active_in_hierarchy();
  if (down && reachable && !throttle_held_) {
    throttle_at_ = centre_of(*button);
    fingers_.pointer_down(w, kThrottleFinger, throttle_at_);
    throttle_held_ = fingers_.captured(kThrottleFinger);
  } else if (throttle_held_ && (!down || !reachable)) {
    fingers_.pointer_up(w, kThrottleFinger, throttle_at_);
    throttle_held_ = false;
  }
}

void HudPilot::let_go(World& w) {
  hold_throttle(w, false);
  w.input().set_axis("Mouse X", 0);
  w.input().set_axis("Mouse Y", 0);
  w.input().set_button("Fire4", false);
  w.input().set_button("Fire1", false);
}

void HudPilot::fly(World& w) {
  GameObject* me = live_player(w);
  FlightModel* f = me ? me->get<FlightModel>() : nullptr;
  if (!f) {
    let_go(w);
    return;
  }
  const Transform& t = me->transform();
  const glm::vec3 pos = t.position();
  const std::vector<HudContact> contacts = read_contacts(w);

  // Keep on the contact picked before while the HUD still shows one near it; else the nearest.
  const HudContact* goal = nullptr;
  if (tracked_) {
    float best = 150;
    for (const HudContact& c : contacts)
      if (const float d = glm::length(c.at - *tracked_); d < best) best = d, goal = &c;
  }
  const bool was_goal_kept = goal != nullptr;
  if (!goal) {
    extending_ = false;
    tracked_ground_ = false;
    last_seen_.reset();
    // The nearest, counting one behind as farther than one ahead: turning round costs time.
    auto cost = [&](const HudContact& c) {
      const glm::vec3 to = c.at - pos;
      const float turn = std::abs(wrap180(glm::degrees(std::atan2(to.x, to.z)) - f->heading_degrees()));
      return c.distance * (1 + turn / 90);
    };
    for (const HudContact& c : contacts)
      if (!goal || cost(c) < cost(*goal)) goal = &c;
  }
  std::optional<glm::vec3> aim;
  bool ground = false;
  if (goal) {
    aim = goal->at;
    // How fast the bracket's point moves tells a helicopter sitting on its pad from one in flight.
    // Only bracket to bracket (a radar dot gives no height to compare), a second apart at least:
    // a hover's bobbing from frame to frame looks fast and goes nowhere. Circling close, the
    // bracket is on the screen a moment at a time, so the sightings may be far apart.
    if (!was_goal_kept) {
      tracked_speed_ = 100;
      last_seen_.reset();
    }
    seen_for_ += w.time().delta_time();
    if (goal->seen && (!last_seen_ || seen_for_ >= 1)) {
      if (last_seen_) tracked_speed_ = glm::length(goal->at - *last_seen_) / seen_for_;
      last_seen_ = goal->at;
      seen_for_ = 0;
    }
    // A bracket tells a target on the ground, or one sitting still just above it, that is lined
    // up on from farther out; a radar dot alone keeps what was known of it.
    const bool sitting = goal->at.y < 60 && tracked_speed_ < 6;
    ground = goal->seen ? goal->ground || sitting : (tracked_ && tracked_ground_);
    tracked_ = goal->at;
    tracked_ground_ = ground;
  } else {
    tracked_.reset();
    // Nothing to shoot at: the waypoint marker shows where the rest of the level waits.
    if (MissionWayPoint* m = w.find_object_of_type<MissionWayPoint>(); m && m->img && m->img->game_object().active_in_hierarchy())
      if (const std::optional<CameraView> cam = screen_view(w)) {
        const float d = std::max(metres_of(m->Distance.get()), 200.0f);
        // Where the marker points (the window is the reference size headless); the marker itself
        // may stand a little aside, clear of the HUD's panels.
        const glm::vec2 at{m->screenPosition.x, kCanvasReference.y - m->screenPosition.y};
        aim = point_at_distance(cam->position, screen_ray(*cam, kCanvasReference, at), pos, d);
        aim->y = std::max(aim->y, pos.y);
        // Pinned to a side edge it is behind, and the side it shows flips as the view turns:
        // keep turning the way first taken until it comes onto the screen.
        const bool pinned = at.x < 60 || at.x > kCanvasReference.x - 60;
        if (!pinned) waypoint_turn_ = 0;
        else if (waypoint_turn_ == 0) waypoint_turn_ = at.x < kCanvasReference.x * 0.5f ? -1 : 1;
        if (waypoint_turn_ != 0) {
          const float h = glm::radians(f->heading_degrees() + 80.0f * static_cast<float>(waypoint_turn_));
          aim = pos + glm::vec3(std::sin(h), 0, std::cos(h)) * 500.0f;
        }
      }
  }

  float mx = 0, my = 0;
  bool gun = false;
  bool boost = throttle_held_;
  if (aim) {
    const glm::vec3 to = *aim - pos;
    const float d = glm::length(to);
    const float flat = std::hypot(to.x, to.z);
    float turn = wrap180(glm::degrees(std::atan2(to.x, to.z)) - f->heading_degrees());
    const float c = std::clamp(glm::dot(to / std::max(d, 1e-3f), t.forward()), -1.0f, 1.0f);
    const float off = glm::degrees(std::acos(c));
    // Off the screen the radar gives no height: the edge arrows tell above or below.
    float want_pitch = goal && !goal->seen ? arrow_pitch(w) : std::clamp(glm::degrees(std::atan2(to.y, flat)), -60.0f, 60.0f);
    if (ground) {
      // Too close to line up on: fly on, climb a little, and come round again from farther out.
      if (!extending_ && flat < 220 && std::abs(turn) > 20) extending_ = true;
      if (extending_ && flat > 520) extending_ = false;
      if (extending_) {
        turn = 0;
        want_pitch = std::clamp((aim->y + 110 - pos.y) / 4, -15.0f, 20.0f);
      } else if (d < 90) {
        want_pitch = 20;  // pull out of the dive
      }
    }
    // The ground under the aircraft and just ahead of it, as the view shows it: hitting it hurts
    // by the speed (a hill met at full speed costs about 130 hit points), so full speed is for
    // high above it.
    const glm::vec3 ahead = pos + t.forward() * (f->ForwardSpeed * 2);
    const float clearance = pos.y - std::max(f->floor_at(pos.x, pos.z), f->floor_at(ahead.x, ahead.z));
    // The throttle: full speed to run down an aircraft that is getting away (a jet outruns the
    // cruise speed), to cross open sky and to extend; cruise to line up on the ground and to
    // stay behind what has been caught.
    if (!goal) boost = true;
    else if (extending_) boost = true;  // time under the guns of whatever follows
    else if (ground) boost = d > 700;
    else if (d > 260) boost = true;
    else if (d < 180) boost = false;
    if (clearance < 60) boost = false;

    const float want_bank = std::clamp(turn * 2, -55.0f, 55.0f);
    mx = std::clamp((want_bank - f->bank_degrees()) / 25, -1.0f, 1.0f) * kFullStick;
    my = std::clamp((want_pitch - f->pitch_degrees()) / 15, -1.0f, 1.0f) * kFullStick;
    const float off_line = d * std::sqrt(std::max(0.0f, 1 - c * c));
    gun = goal && goal->seen && d <= kGunRange && c > 0 && (off <= kGunCone || off_line <= kGunRadius);
  } else {
    boost = false;
  }
  // Missiles go when the lock mark closes; the tutorial's prompt asks for the fire button.
  HudIndicator* hud = w.find_object_of_type<HudIndicator>();
  bool missile = hud && hud->locked();
  if (LevelManager* lm = LevelManager::Instance; lm && lm->cruiseSubTitle && lm->cruiseSubTitle->active_in_hierarchy())
    missile = true;
  hold_throttle(w, boost);
  w.input().set_axis("Mouse X", mx);
  w.input().set_axis("Mouse Y", my);
  w.input().set_button("Fire4", gun);
  w.input().set_button("Fire1", missile);
}

}  // namespace sky::test
