#include "game/level_play/mini_map.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/level_play/nearest_few.hpp"

namespace sky {

void MiniMap::bind(Binder<MiniMap>& b) {
  b.field("range", &MiniMap::range);
  b.field_fn("shown", [](MiniMap& m) {
    int n = 0;
    for (Image* d : m.dots) n += d->game_object().active_self() ? 1 : 0;
    return n;
  });
}

glm::vec2 MiniMap::to_radar(glm::vec2 offset, float range, float radius, float clear) {
  const float metres = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  // Straight ahead when the contact sits right on the player (no bearing to draw).
  const glm::vec2 dir = metres > 1e-3f ? offset / metres : glm::vec2(0, 1);
  const float share = range > 0 ? std::min(1.0f, metres / range) : 1.0f;
  const float r = clear + (radius - clear) * std::sqrt(share);
  return {dir.x * r, -dir.y * r};
}

glm::vec2 MiniMap::from_radar(glm::vec2 at, float range, float radius, float clear) {
  const float r = std::sqrt(at.x * at.x + at.y * at.y);
  if (r < 1e-3f || radius <= clear) return {0, 0};
  const float share = std::clamp((r - clear) / (radius - clear), 0.0f, 1.0f);
  return glm::vec2(at.x, -at.y) / r * (share * share * range);
}

void MiniMap::spread(std::vector<glm::vec2>& dots, float spacing, float radius, float clear) {
  // Each dot keeps its distance from the centre (what the radar says about how far away the
  // contact is) and gives way round the ring; nudging them in or out would misstate the range.
  std::vector<float> ring(dots.size());
  for (size_t i = 0; i < dots.size(); ++i) ring[i] = std::clamp(glm::length(dots[i]), std::min(clear, radius), radius);
  auto on_ring = [&](size_t i) {
    const float r = glm::length(dots[i]);
    dots[i] = r > 1e-3f ? dots[i] * (ring[i] / r) : glm::vec2(0, -ring[i]);
  };
  for (size_t i = 0; i < dots.size(); ++i) on_ring(i);
  // Most pairs are far apart: a square root only for those nearly close enough to part (with
  // room to spare, so exactly the same pairs are parted).
  const float near_enough = spacing * spacing * 1.001f;
  for (int pass = 0; pass < 12; ++pass) {
    bool moved = false;
    for (size_t i = 0; i < dots.size(); ++i) {
      for (size_t j = i + 1; j < dots.size(); ++j) {
        const glm::vec2 apart = dots[j] - dots[i];
        if (glm::dot(apart, apart) > near_enough) continue;
        const float gap = glm::length(apart);
        if (gap >= spacing) continue;
        const glm::vec2 mid = (dots[i] + dots[j]) * 0.5f;
        const float m = glm::length(mid);
        const glm::vec2 across = m > 1e-3f ? glm::vec2(-mid.y, mid.x) / m : glm::vec2(1, 0);
        const float side = glm::dot(dots[j] - dots[i], across) < 0 ? -1.0f : 1.0f;
        const glm::vec2 push = across * (side * (spacing - gap) * 0.5f);
        dots[i] -= push;
        dots[j] += push;
        on_ring(i);
        on_ring(j);
        moved = true;
      }
    }
    if (!moved) break;
  }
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
    if (glm::dot(fwd, fwd) < 1e-6f) fwd = {0, 0, 1};
    fwd = glm::normalize(fwd);
    const glm::vec3 right{fwd.z, 0, -fwd.x};
    const float radius = std::min(rect->size.x, rect->size.y) * 0.5f - dotSize * 0.5f;
    std::vector<glm::vec2>& places = places_;  // kept between frames: no allocation once grown
    places.clear();
    for (GameObject* e : enemies) {
      const glm::vec3 d = e->transform().position() - pos;
      places.push_back(to_radar({glm::dot(d, right), glm::dot(d, fwd)}, range, radius, centreClear));
    }
    // Only the near ones are parted: those are the fight around the player. A far group keeps
    // its true bearing (its dots may touch); spreading it round the rim would point the player
    // the wrong way.
    std::vector<size_t>& near = near_;
    std::vector<glm::vec2>& near_places = near_places_;
    near.clear();
    near_places.clear();
    const float near_ring = centreClear + (radius - centreClear) * std::sqrt(kPartedShare);
    // That ring has room to part a few dozen dots; past that a crowd reads as a crowd, and
    // parting every dot from every other would cost the square of their number.
    ranked_.clear();
    for (size_t i = 0; i < places.size(); ++i)
      if (const float r = glm::length(places[i]); r < near_ring) ranked_.emplace_back(r, i);
    keep_nearest(ranked_, kMostParted);
    std::sort(ranked_.begin(), ranked_.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& r : ranked_) near.push_back(r.second), near_places.push_back(places[r.second]);
    spread(near_places, dotSize * 1.2f, radius, centreClear);
    for (size_t k = 0; k < near.size(); ++k) places[near[k]] = near_places[k];
    for (const glm::vec2 at : places) {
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
  for (size_t i = shown; i < dots.size(); ++i) dots[i]->game_object().set_active(false);
}

}  // namespace sky
