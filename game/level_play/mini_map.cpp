/*
 * On each late update, projects the offset of every object tagged Enemy onto the player's levelled
 * heading, scales it to the radar and moves a dot there. The dots form a pool that grows to the
 * largest enemy count met; spare ones are hidden and reused later.
 */
#include "game/level_play/mini_map.hpp"

#include <cmath>

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/level_play/level_manager.hpp"

namespace sky {

void MiniMap::bind(Binder<MiniMap>& b) {
  b.field("range", &MiniMap::range);
  b.field_fn("shown", [](MiniMap& m) {
    int n = 0;
    for (Image* d : m.dots) n += d->game_object().active_self() ? 1 : 0;
    return n;
  });
}

// With range 900 and radius 100, an enemy 450 ahead gives p = (0, 0.5) and lands at (0, -50),
// above the centre.
glm::vec2 MiniMap::to_radar(glm::vec2 offset, float range, float radius) {
  glm::vec2 p = range > 0 ? offset / range : glm::vec2(0);
  const float len = std::sqrt(p.x * p.x + p.y * p.y);
  if (len > 1) p /= len;
  return {p.x * radius, -p.y * radius};
}

void MiniMap::on_late_update() {
  GameObject* player = LevelManager::Instance ? LevelManager::Instance->Player.get() : nullptr;
  const std::vector<GameObject*> enemies = world().find_all_with_tag("Enemy");
  size_t shown = 0;
  UiRect* rect = game_object().get<UiRect>();
  if (player && rect) {
    const glm::vec3 pos = player->transform().position();
    glm::vec3 fwd = player->transform().forward();
    fwd.y = 0;
    // A vertical climb or dive leaves no horizontal heading; world z stands in so that normalize
    // does not divide by zero.
    if (glm::dot(fwd, fwd) < 1e-6f) fwd = {0, 0, 1};
    fwd = glm::normalize(fwd);
    const glm::vec3 right{fwd.z, 0, -fwd.x};
    const float radius = std::min(rect->size.x, rect->size.y) * 0.5f - dotSize * 0.5f;
    for (GameObject* e : enemies) {
      const glm::vec3 d = e->transform().position() - pos;
      const glm::vec2 at = to_radar({glm::dot(d, right), glm::dot(d, fwd)}, range, radius);
      if (shown == dots.size()) {
        auto& o = world().create_object("RadarDot", &game_object());
        auto& r = o.add<UiRect>();
        r.size = {dotSize, dotSize};
        auto& img = o.add<Image>();
        img.sprite = "circle";
        img.color = {1, 0.25f, 0.2f, 1};
        img.raycast_target = false;
        dots.push_back(&img);
      }
      Image* dot = dots[shown++];
      dot->game_object().set_active(true);
      dot->game_object().get<UiRect>()->position = at;
    }
  }
  // With no player or rect, shown is still 0, so this hides the whole pool.
  for (size_t i = shown; i < dots.size(); ++i) dots[i]->game_object().set_active(false);
}

}  // namespace sky
