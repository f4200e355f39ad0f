/*
 * Turns the state of the fight into marks on the canvas once per late update. on_late_update works
 * out the player, the camera view, the canvas size and the current launcher, then hands them to
 * the methods that mark enemies, the lock, the gun sight, hits and ammunition. Brackets and arrows
 * come from pools that grow on demand: the shown counts restart at zero each frame, number the
 * pieces used so far and tell which leftovers to hide. Hits arrive separately through a signal,
 * which only restarts a timer and stores the shooter's position for the next update to draw.
 */
#include "game/level_play/hud_indicator.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/render/canvas_projection.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/aircraft/enemy_jet_pilot.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "game/events/player_hit.hpp"
#include "game/level_play/hud_keep_clear.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/level_play/nearest_few.hpp"

namespace sky {
namespace {

constexpr float kBracketSize = 56;
constexpr float kArrowSize = 34;
constexpr float kLockSize = 84;
constexpr float kLabelWidth = 90, kLabelHeight = 24;
constexpr float kLabelDrop = 14;  // from the bracket's lower edge to the middle of its distance

// Empty when no camera is drawn; on_late_update then skips the steps that need a projection.
std::optional<CameraView> drawn_view(const World& w) {
  if (Camera* cam = Camera::drawn(w)) return cam->view();
  return std::nullopt;
}

// Searches from the object itself upward, so the nearest enclosing canvas gives the size; the
// reference size stands in when there is none.
glm::vec2 canvas_of(GameObject* o) {
  for (; o; o = o->parent())
    if (const Canvas* c = o->get<Canvas>()) return {c->width, c->height};
  return {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
}

// Mark positions are measured from the canvas corner, so the anchor is moved there too. With
// another anchor the same numbers would be an offset from that point.
void put(GameObject& o, glm::vec2 at) {
  if (UiRect* r = o.get<UiRect>()) {
    r->anchor = {0, 0};
    r->position = at;
  }
}

}  // namespace

// The three computed entries report the state left by the last late update: pieces shown, and
// whether a target was locked.
void HudIndicator::bind(Binder<HudIndicator>& b) {
  b.field("sightDistance", &HudIndicator::sightDistance);
  b.field_fn("brackets", [](HudIndicator& h) { return h.brackets_shown(); });
  b.field_fn("arrows", [](HudIndicator& h) { return h.arrows_shown(); });
  b.field_fn("locked", [](HudIndicator& h) { return h.locked(); });
}

glm::vec4 HudIndicator::colour_of(MarkKind kind) {
  switch (kind) {
    case MarkKind::Helicopter: return {1.0f, 0.3f, 0.25f, 1};   // red: the hunters
    case MarkKind::Jet: return {1.0f, 0.35f, 0.85f, 1};         // magenta: fast, from afar
    case MarkKind::Ground: return {1.0f, 0.7f, 0.15f, 1};       // amber: targets on the ground or sea
  }
  return {1, 1, 1, 1};
}

// The jet test comes first, so an enemy carrying both components counts as a jet. Anything with
// neither is a ground target.
HudIndicator::MarkKind HudIndicator::kind_of(const GameObject& enemy) {
  if (enemy.get<EnemyJetPilot>()) return MarkKind::Jet;
  if (enemy.get<DamageManager>()) return MarkKind::Helicopter;
  return MarkKind::Ground;
}

HudIndicator::Placement HudIndicator::place(glm::vec3 view_point, std::optional<glm::vec2> projected, glm::vec2 canvas,
                                            float margin) {
  Placement p;
  const glm::vec2 centre = canvas * 0.5f;
  // At least one unit each way, so a margin wider than half the canvas can't turn the frame inside
  // out.
  const glm::vec2 half = glm::max(centre - glm::vec2(margin), glm::vec2(1.0f));
  if (view_point.z > 0 && projected && std::abs(projected->x - centre.x) <= half.x &&
      std::abs(projected->y - centre.y) <= half.y) {
    p.on_screen = true;
    p.at = *projected;
    return p;
  }
  // Toward the point on screen (y down); straight behind points down, past the player's back.
  glm::vec2 d{view_point.x, -view_point.y};
  // A point on the camera's axis has no sideways direction, and normalizing a zero vector would
  // give NaN.
  if (glm::dot(d, d) < 1e-8f) d = {0, 1};
  d = glm::normalize(d);
  // Distance along d to the side edges and to the top or bottom edge; the smaller is met first. On
  // a 1920 by 1080 canvas with margin 40, half is (920, 500). For d = (0.6, 0.8), tx is about 1533
  // and ty is 625, so the mark lands at (1335, 1040) on the bottom edge. The 1e9 stands for an
  // edge that d runs parallel to.
  const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
  const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
  p.at = centre + d * std::min(tx, ty);
  // Zero is up and angles grow clockwise: d = (1, 0) gives 90, and d = (0, 1), which is down,
  // gives 180.
  p.arrow_degrees = glm::degrees(std::atan2(d.x, -d.y));
  return p;
}

// The label is wider than the bracket and hangs below it, so the box is lopsided: for a mark at
// (100, 100) it spans x 55 to 145 and y 72 to 154.
Rect2 HudIndicator::bracket_box(glm::vec2 at) {
  const float half = kBracketSize * 0.5f;
  const float below = half + kLabelDrop + kLabelHeight * 0.5f;
  return Rect2{at - glm::vec2(std::max(half, kLabelWidth * 0.5f), half), at + glm::vec2(std::max(half, kLabelWidth * 0.5f), below)};
}

std::string HudIndicator::distance_text(float metres) {
  // Clamped before the cast, because converting NaN or an out-of-range value to an integer is
  // undefined. NaN and infinity read as "0m"; fractions are cut, so 1240.9 gives "1240m".
  const double m = std::isfinite(metres) ? std::clamp(static_cast<double>(metres), 0.0, 1e9) : 0.0;
  return std::to_string(static_cast<long>(m)) + "m";
}

void HudIndicator::on_start() {
  // Captures `this`: the connection ends with this behaviour.
  hits_ = player_hit(world()).connect([this](const PlayerHit& h) {
    // A new hit restarts both the flash and the arrow, and its shooter replaces the previous one.
    since_hit_ = 0;
    hit_from_ = h.from;
  });
}

// Grows the pool until index i exists. Brackets and labels are pushed together, so one index
// serves both vectors.
Image& HudIndicator::bracket(size_t i) {
  while (brackets_.size() <= i) {
    auto& o = world().create_object("EnemyBracket", marks.get());
    auto& r = o.add<UiRect>();
    r.size = {kBracketSize, kBracketSize};
    auto& img = o.add<Image>();
    img.sprite = "target_bracket";
    // Marks must not catch touches meant for the controls beneath them.
    img.raycast_target = false;
    auto& lo = world().create_object("EnemyDistance", &o);
    auto& lr = lo.add<UiRect>();
    // Anchored to the middle of the bracket's lower edge; as a child, the label moves and hides
    // with its bracket.
    lr.anchor = {0.5f, 1};
    lr.position = {0, kLabelDrop};
    lr.size = {kLabelWidth, kLabelHeight};
    auto& t = lo.add<Text>();
    t.font_size = 18;
    brackets_.push_back(&img);
    bracket_labels_.push_back(&t);
  }
  return *brackets_[i];
}

Image& HudIndicator::arrow(size_t i) {
  while (arrows_.size() <= i) {
    auto& o = world().create_object("EnemyEdgeArrow", marks.get());
    o.add<UiRect>().size = {kArrowSize, kArrowSize};
    auto& img = o.add<Image>();
    img.sprite = "edge_arrow";
    img.raycast_target = false;
    arrows_.push_back(&img);
  }
  return *arrows_[i];
}

void HudIndicator::on_late_update() {
  GameObject* player = LevelManager::Instance ? LevelManager::Instance->Player.get() : nullptr;
  // A player being destroyed or switched off counts as none, which clears the enemy marks and the
  // sight.
  if (player && (player->destroy_pending() || !player->active_in_hierarchy())) player = nullptr;
  const std::optional<CameraView> cam = drawn_view(world());
  const glm::vec2 canvas = canvas_of(marks ? marks.get() : &game_object());
  WeaponLauncher* launcher = nullptr;
  // The launcher is taken only when the current flight model sits on this very player, so another
  // aircraft's weapons never drive the HUD.
  if (FlightModel* f = FlightModel::current; f && player && &f->game_object() == player && f->Weapons)
    launcher = f->Weapons->launcher(f->Weapons->CurrentLauncher);

  shown_brackets_ = shown_arrows_ = 0;
  if (cam && player && marks) {
    room_.start_frame(canvas, keepClearOf);
    mark_enemies(*cam, canvas, player);
  }
  // Hides what earlier frames used and this one didn't: with five brackets made and three shown,
  // indices 3 and 4 go off. Without a camera or player the counts stay zero and the whole pool is
  // hidden.
  for (size_t i = static_cast<size_t>(shown_brackets_); i < brackets_.size(); ++i) brackets_[i]->game_object().set_active(false);
  for (size_t i = static_cast<size_t>(shown_arrows_); i < arrows_.size(); ++i) arrows_[i]->game_object().set_active(false);

  if (cam) mark_lock(*cam, canvas, launcher, player);
  if (gunSight) {
    if (cam && player) show_sight(*cam, canvas, player);
    else gunSight->game_object().set_active(false);
  }
  since_hit_ += time().delta_time();
  if (cam) show_hit(*cam, canvas);
  show_ammo(player ? launcher : nullptr);
}

// Works in passes: every live enemy is placed first, then those out of view are ranked for arrows,
// and only then is anything drawn.
void HudIndicator::mark_enemies(const CameraView& cam, glm::vec2 canvas, GameObject* player) {
  const glm::mat4 view = view_matrix(cam);
  const glm::vec3 from = player->transform().position();
  const CanvasProjection to_canvas(cam, canvas);
  seen_.clear();
  for (GameObject* e : world().find_all_with_tag("Enemy")) {
    if (e->destroy_pending() || !e->active_in_hierarchy()) continue;
    const glm::vec3 pos = e->transform().position();
    const glm::vec3 v = glm::vec3(view * glm::vec4(pos, 1.0f));
    // Behind the camera the mark goes to the edge whatever the projection says: none is made.
    const std::optional<glm::vec2> projected = v.z > 0 ? to_canvas(pos) : std::nullopt;
    seen_.push_back({place(v, projected, canvas, edgeMargin), colour_of(kind_of(*e)), glm::distance(from, pos), false});
  }
  // The edge holds a few dozen arrows before they would spill inward over the view, and each
  // one placed makes the search for room for the next one longer: in a fight bigger than that
  // the nearest enemies out of view get arrows.
  ranked_.clear();
  // The index travels with the distance, so the arrow flag can be set on the right entry after
  // ranking.
  for (size_t i = 0; i < seen_.size(); ++i)
    if (!seen_[i].placement.on_screen) ranked_.emplace_back(seen_[i].metres, i);
  keep_nearest(ranked_, kMostArrows);
  for (const auto& r : ranked_) seen_[r.second].arrow = true;
  labelled_.clear();  // a group far off gets one distance, not a smear of digits
  for (const Seen& seen : seen_) {
    const Placement& p = seen.placement;
    if (p.on_screen) {
      // Must run before the label lookup below, since this call is what creates the label for a
      // new index.
      Image& b = bracket(static_cast<size_t>(shown_brackets_));
      Text& label = *bracket_labels_[static_cast<size_t>(shown_brackets_)];
      ++shown_brackets_;
      b.game_object().set_active(true);
      b.color = seen.colour;
      put(b.game_object(), p.at);
      label.text = distance_text(seen.metres);
      label.color = seen.colour;
      // Compares with distances already shown this frame: marks at (500, 300) and (560, 330) are
      // 60 and 30 apart, under 90 and 48, so the second keeps its bracket but loses its number.
      // The label's rectangle follows its bracket, so the bracket has to be positioned first.
      const bool crowded = std::any_of(labelled_.begin(), labelled_.end(), [&](glm::vec2 q) {
        return std::abs(q.x - p.at.x) < kLabelWidth && std::abs(q.y - p.at.y) < kLabelHeight * 2;
      }) || !room_.is_clear(label.game_object().get<UiRect>()->canvas_rect());  // never over a panel's words
      label.game_object().set_active(!crowded);
      if (!crowded) labelled_.push_back(p.at);
    } else if (seen.arrow) {
      Image& a = arrow(static_cast<size_t>(shown_arrows_++));
      a.game_object().set_active(true);
      a.color = {seen.colour.r, seen.colour.g, seen.colour.b, 0.9f};
      a.rotation_degrees = p.arrow_degrees;
      // Along the edge, clear of the panels there and of the arrows already out.
      const glm::vec2 half(kArrowSize * 0.5f);
      put(a.game_object(), room_.place(p.at, Rect2{p.at - half, p.at + half}));
    }
  }
}

void HudIndicator::mark_lock(const CameraView& cam, glm::vec2 canvas, WeaponLauncher* launcher, GameObject* player) {
  GameObject* locked_on = launcher && launcher->Seeker ? launcher->target.get() : nullptr;
  GameObject* seeking = launcher && launcher->Seeker ? launcher->lock_candidate() : nullptr;
  const bool now_locked = locked_on != nullptr;
  // Sounds only on the change from no lock to lock; moving straight from one target to another
  // stays silent. It comes before the lockMark check so the tone doesn't depend on the mark.
  if (now_locked && !was_locked_ && lockTone) lockTone->play();
  was_locked_ = now_locked;
  lock_over_own_ = false;
  if (!lockMark) return;
  // A completed lock takes precedence over a candidate still being sought.
  GameObject* on = locked_on ? locked_on : seeking;
  // Without a lock picture (the first-level tutorial) no mark is drawn; the tone still sounds.
  const std::string& picture = launcher ? launcher->TargetLockedTexture : std::string();
  std::optional<glm::vec2> at;
  if (on && !picture.empty()) at = world_to_canvas(cam, canvas, on->transform().position());
  lockMark->game_object().set_active(at.has_value());
  lock_over_own_ = at && player && covers(cam, canvas, *player, *at);
  if (lockShade) lockShade->game_object().set_active(lock_over_own_);
  if (!at) return;
  lockMark->sprite = picture;
  put(lockMark->game_object(), *at);
  // Seeking: a wide, faint mark turning; locked: tight, solid red. Over the player's own
  // aircraft both are drawn solid on a dark shade, so they still read.
  const float size = now_locked ? kLockSize : kLockSize * 1.5f;
  if (UiRect* r = lockMark->game_object().get<UiRect>()) r->size = glm::vec2(size);
  const float seeking_alpha = lock_over_own_ ? 1.0f : 0.55f;
  lockMark->color = now_locked ? glm::vec4(1, 0.2f, 0.15f, 1) : glm::vec4(1, 1, 1, seeking_alpha);
  // The modulo keeps the angle below 90 degrees: a time of 0.7 gives 126, which wraps to 36.
  lockMark->rotation_degrees = now_locked ? 0 : std::fmod(static_cast<float>(time().time()) * 180.0f, 90.0f);
  if (lock_over_own_) {
    lockShade->sprite = picture;
    lockShade->rotation_degrees = lockMark->rotation_degrees;
    put(lockShade->game_object(), *at);
    // A fifth larger than the mark, so a dark rim shows around it.
    if (UiRect* r = lockShade->game_object().get<UiRect>()) r->size = glm::vec2(size * 1.2f);
  }
}

bool HudIndicator::covers(const CameraView& cam, glm::vec2 canvas, const GameObject& aircraft, glm::vec2 at) const {
  // The aircraft's hit box as the chase camera sees it from behind: its width and height.
  const Transform& t = aircraft.transform();
  glm::vec3 centre = t.position();
  // Half extents in metres, used when the aircraft has no box collider.
  glm::vec2 half{3, 1.5f};
  if (const BoxCollider* box = aircraft.get<BoxCollider>()) {
    centre = t.transform_point(box->center);
    half = glm::vec2(box->size.x, box->size.y) * 0.5f;
  }
  const std::optional<glm::vec2> mid = world_to_canvas(cam, canvas, centre);
  // Projecting a second point one metre up the camera's own axis gives the canvas units per metre
  // at the aircraft's depth. At 20 units per metre the default half size of 3 by 1.5 covers 60
  // units to each side and 30 above and below.
  const std::optional<glm::vec2> up = world_to_canvas(cam, canvas, centre + cam.rotation * glm::vec3(0, 1, 0));
  if (!mid || !up) return false;
  const float per_metre = glm::distance(*mid, *up);
  return std::abs(at.x - mid->x) < half.x * per_metre && std::abs(at.y - mid->y) < half.y * per_metre;
}

void HudIndicator::show_sight(const CameraView& cam, glm::vec2 canvas, GameObject* player) {
  const Transform& t = player->transform();
  // The sight marks a point on the aircraft's nose line, not the screen centre, so it shifts as
  // the camera and the aircraft turn apart. It is hidden when that point doesn't project.
  const std::optional<glm::vec2> at = world_to_canvas(cam, canvas, t.position() + t.forward() * sightDistance);
  gunSight->game_object().set_active(at.has_value());
  if (at) put(gunSight->game_object(), *at);
}

void HudIndicator::show_hit(const CameraView& cam, glm::vec2 canvas) {
  if (hitFlash) {
    // Fades linearly: halfway through the flash the alpha is 0.11. Testing the time first also
    // avoids dividing by zero when flashSeconds is 0.
    const float a = since_hit_ < flashSeconds ? 0.22f * (1 - since_hit_ / flashSeconds) : 0.0f;
    hitFlash->game_object().set_active(a > 0);
    hitFlash->color.a = a;
  }
  if (!hitArrow) return;
  const bool cue = since_hit_ < hitCueSeconds;
  hitArrow->game_object().set_active(cue);
  if (!cue) return;
  // Around the middle of the screen, pointing toward the shooter (past the edge when behind).
  const glm::vec3 v = glm::vec3(view_matrix(cam) * glm::vec4(hit_from_, 1.0f));
  glm::vec2 d{v.x, -v.y};
  // The threshold scales with depth: a shooter 100 metres ahead counts as dead ahead when less
  // than 1 metre off the axis. Without this, tiny offsets would swing the arrow about.
  if (v.z > 0 && glm::dot(d, d) < 1e-4f * v.z * v.z) d = {0, -1};  // dead ahead: straight up
  if (glm::dot(d, d) < 1e-8f) d = {0, 1};
  d = glm::normalize(d);
  const float radius = std::min(canvas.x, canvas.y) * 0.28f;
  put(hitArrow->game_object(), canvas * 0.5f + d * radius);
  hitArrow->rotation_degrees = glm::degrees(std::atan2(d.x, -d.y));
  // Fades from full to 0.05 over the cue, then the arrow is switched off.
  hitArrow->color.a = 0.95f * (1 - since_hit_ / hitCueSeconds) + 0.05f;
}

void HudIndicator::show_ammo(WeaponLauncher* launcher) {
  if (ammo_launcher_.get() != launcher) {
    // The old launcher lets go of the text only if it still points at this one, so a different
    // text assigned to it is left alone. Otherwise two launchers could write to the same text
    // after a switch.
    if (WeaponLauncher* old = ammo_launcher_.get(); old && old->ShowAmmo == ammoText.get()) old->ShowAmmo = nullptr;
    ammo_launcher_ = launcher;
  }
  if (!ammoText) return;
  // A launcher that never runs dry has nothing to count.
  const bool counted = launcher && !launcher->InfinityAmmo;
  ammoText->game_object().set_active(counted);
  if (!counted) return;
  launcher->ShowAmmo = ammoText.get();
  launcher->write_ammo_text();  // kept current through shots and reloads
}

}  // namespace sky
