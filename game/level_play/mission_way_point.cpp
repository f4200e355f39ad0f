#include "game/level_play/mission_way_point.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/common.hpp>

#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/render/canvas_projection.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/level_play/hud_indicator.hpp"
#include "game/level_play/level_manager.hpp"

namespace sky {

void MissionWayPoint::bind(Binder<MissionWayPoint>& b) {
  b.field("img", &MissionWayPoint::img);
  b.field("target", &MissionWayPoint::target);
  b.field("Distance", &MissionWayPoint::Distance);
  b.field("Player", &MissionWayPoint::Player);
  b.field("screenPosition", &MissionWayPoint::screenPosition);
}

glm::vec2 MissionWayPoint::place(glm::vec3 p, bool in_front, glm::vec2 image_pixels, glm::vec2 screen) {
  const float minX = image_pixels.x / 2, minY = image_pixels.y / 2;
  const float maxX = screen.x - minX, maxY = screen.y - minY;
  float x;
  if (in_front) x = std::clamp(p.x, minX, maxX);
  else x = p.x > static_cast<float>(static_cast<int>(screen.x) / 2) ? maxX : minX;
  const float y = std::clamp(p.y, minY, maxY);
  return {x, y};
}

std::string MissionWayPoint::distance_text(float metres) {
  // A target flung beyond any map still prints a number rather than overflowing the cast.
  const double m = std::isfinite(metres) ? std::clamp(static_cast<double>(metres), -1e9, 1e9) : 0.0;
  return std::to_string(static_cast<long>(m)) + "m";
}

void MissionWayPoint::choose_distance_side(const Camera& cam, glm::vec2 canvas, glm::vec2 wanted) {
  UiRect* d = Distance ? Distance->game_object().get<UiRect>() : nullptr;
  const UiRect* marker = img->game_object().get<UiRect>();
  if (!d || !marker) return;
  if (!has_home_) {
    home_anchor_ = d->anchor;
    home_position_ = d->position;
    has_home_ = true;
  }
  d->anchor = home_anchor_;
  d->position = home_position_;
  brackets_.clear();
  const CanvasProjection to_canvas(cam.view(), canvas);
  const glm::vec2 gap(HudKeepClear::kGap);
  for (GameObject* e : world().find_all_with_tag("Enemy")) {
    if (e->destroy_pending() || !e->active_in_hierarchy()) continue;
    if (const std::optional<glm::vec2> at = to_canvas(e->transform().position())) {
      const Rect2 b = HudIndicator::bracket_box(*at);
      brackets_.push_back({b.min - gap, b.max + gap});
    }
  }
  if (brackets_.empty()) {
    side_ = 0;
    return;
  }
  // Over the marker means over its caption too: the marker's words other than the distance.
  const Rect2 own = marker->canvas_rect();
  Rect2 carried = own;
  for (GameObject* c : img->game_object().children()) {
    if (c == &d->game_object() || !c->active_in_hierarchy() || !c->get<UiRect>()) continue;
    const Rect2 b = HudKeepClear::bounds(*c);
    carried.min = glm::min(carried.min, b.min);
    carried.max = glm::max(carried.max, b.max);
  }
  const glm::vec2 half = d->size * 0.5f;
  struct Side {
    glm::vec2 anchor, position;
  };
  // Nearest first: where the scene put it, beside the marker right and left, over the caption.
  const Side sides[] = {{home_anchor_, home_position_},
                        {{1, 0.5f}, {gap.x + half.x, 0}},
                        {{0, 0.5f}, {-gap.x - half.x, 0}},
                        {{0.5f, 0}, {0, carried.min.y - own.min.y - gap.y - half.y}}};
  const auto clear_of_brackets = [&](const Side& s) {
    d->anchor = s.anchor;
    d->position = s.position;
    // Where the marker will stand with its words so: moved clear of the panels, if need be.
    const glm::vec2 moved = room_.find(wanted, HudKeepClear::bounds(img->game_object())) - wanted;
    const Rect2 r = d->canvas_rect();
    const Rect2 shown{r.min + moved, r.max + moved};
    return std::none_of(brackets_.begin(), brackets_.end(), [&](const Rect2& b) { return HudKeepClear::overlaps(shown, b); });
  };
  // Home when it is free; else the side it took last frame while that stays free, so it does not
  // flick from side to side as the brackets drift.
  if (clear_of_brackets(sides[0])) {
    side_ = 0;
    return;
  }
  if (side_ > 0 && clear_of_brackets(sides[side_])) return;
  for (int i = 1; i < 4; ++i) {
    if (i != side_ && clear_of_brackets(sides[i])) {
      side_ = i;
      return;
    }
  }
  side_ = 0;
  // No side is free: it stays where the scene put it.
  d->anchor = home_anchor_;
  d->position = home_position_;
}

void MissionWayPoint::on_update() {
  Camera* cam = Camera::main(world());
  if (!img || !target || !cam) return;
  glm::vec2 screen{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  if (DeviceInfo* d = world().services().device) {
    const ScreenSize s = d->screen_size();
    if (s.width > 0 && s.height > 0) screen = {static_cast<float>(s.width), static_cast<float>(s.height)};
  }
  // The canvas is scaled to the screen as the renderer scales it (half by width, half by height).
  const glm::vec2 canvas = canvas_size_for_screen(static_cast<int>(screen.x), static_cast<int>(screen.y));
  const float scale = canvas.y > 0 ? screen.y / canvas.y : 1.0f;
  UiRect* rect = img->game_object().get<UiRect>();
  const glm::vec2 pixels = rect ? rect->size * scale : glm::vec2(0);

  const glm::vec3 p = cam->world_to_screen_point(target->transform().position(), screen);
  const bool in_front = glm::dot(target->transform().position() - transform().position(), transform().forward()) >= 0;
  const glm::vec2 at = place(p, in_front, pixels, screen);
  screenPosition = {at.x, at.y, 0};
  if (rect) {
    // Screen pixels (origin bottom-left) to canvas units (origin top-left, y down).
    rect->anchor = {0, 0};
    const glm::vec2 wanted{at.x / scale, (screen.y - at.y) / scale};
    rect->position = wanted;
    // The caption above and the distance below hang past the marker: pinned to an edge, or over a
    // corner of the radar or the coin box, the whole group moves just clear.
    room_.start_frame(canvas, keepClearOf);
    choose_distance_side(*cam, canvas, wanted);
    rect->position = room_.place(wanted, HudKeepClear::bounds(img->game_object()));
  }
  GameObject* player = Player ? Player.get() : (LevelManager::Instance ? LevelManager::Instance->Player.get() : nullptr);
  // The distance to fly: from the player to the waypoint (this object is the viewer).
  if (Distance && player)
    Distance->text = distance_text(glm::distance(player->transform().position(), target->transform().position()));
}

}  // namespace sky
