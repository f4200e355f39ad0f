// The game's UI pictures, drawn from signed-distance shapes: white shapes (a darker tone for
// detail) on transparent ground, tinted when drawn. Registered by name ("coin", "arrow_left");
// UI images and data files use the names.
//
// To add a picture: a name in Picture, a row in kPictures and its shape in shape().
#include "game/content/sprites/game_sprites.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/sprite_registry.hpp"

namespace sky {
namespace {

enum class Picture {
  Circle,       // filled disc
  Ring,         // circle outline
  SoftCircle,   // disc fading to the edge (glows, shadows)
  Coin, Diamond, Star, Lock, Heart, Gear, Pause, Play, Home, Restart, SoundOn, SoundOff,
  ArrowLeft, ArrowRight, ArrowUp, Crosshair, TargetBracket, MissileIcon, BulletIcon,
  HelicopterIcon, JetIcon, Trophy, Gift, Check, Cross,
  Count
};

struct PictureName {
  Picture picture;
  std::string_view name;
};
constexpr PictureName kPictures[] = {
    {Picture::Circle, "circle"},
    {Picture::Ring, "ring"},
    {Picture::SoftCircle, "soft_circle"},
    {Picture::Coin, "coin"},
    {Picture::Diamond, "diamond"},
    {Picture::Star, "star"},
    {Picture::Lock, "lock"},
    {Picture::Heart, "heart"},
    {Picture::Gear, "gear"},
    {Picture::Pause, "pause"},
    {Picture::Play, "play"},
    {Picture::Home, "home"},
    {Picture::Restart, "restart"},
    {Picture::SoundOn, "sound_on"},
    {Picture::SoundOff, "sound_off"},
    {Picture::ArrowLeft, "arrow_left"},
    {Picture::ArrowRight, "arrow_right"},
    {Picture::ArrowUp, "arrow_up"},
    {Picture::Crosshair, "crosshair"},
    {Picture::TargetBracket, "target_bracket"},
    {Picture::MissileIcon, "missile_icon"},
    {Picture::BulletIcon, "bullet_icon"},
    {Picture::HelicopterIcon, "helicopter_icon"},
    {Picture::JetIcon, "jet_icon"},
    {Picture::Trophy, "trophy"},
    {Picture::Gift, "gift"},
    {Picture::Check, "check"},
    {Picture::Cross, "cross"},
};
static_assert(std::size(kPictures) == static_cast<std::size_t>(Picture::Count), "every picture has a name");

using glm::vec2;

// Signed distances in sprite space: [-1, 1] on both axes, y up, negative inside.
float circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
float box(vec2 p, vec2 c, vec2 h, float r = 0.0f) {
  const vec2 q = glm::abs(p - c) - (h - vec2(r));
  return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
float segment(vec2 p, vec2 a, vec2 b, float r) {
  const vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}
// Any simple polygon (exact distance, sign by crossing count).
float polygon(vec2 p, std::initializer_list<vec2> pts) {
  const vec2* v = pts.begin();
  const std::size_t n = pts.size();
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const vec2 e = v[j] - v[i], w = p - v[i];
    const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
float unite(float a, float b) { return std::min(a, b); }
float cut(float a, float b) { return std::max(a, -b); }
float ring(vec2 p, vec2 c, float r, float w) { return std::abs(glm::length(p - c) - r) - w; }
// Part of a ring between two angles (radians, counter-clockwise from +x).
float arc(vec2 p, float r, float w, float a0, float a1) {
  float a = std::atan2(p.y, p.x);
  if (a < a0) a += glm::two_pi<float>();
  if (a >= a0 && a <= a1) return std::abs(glm::length(p) - r) - w;
  const vec2 e0(r * std::cos(a0), r * std::sin(a0)), e1(r * std::cos(a1), r * std::sin(a1));
  return std::min(glm::length(p - e0), glm::length(p - e1)) - w;
}

float star(vec2 p, float r_out, float r_in) {
  vec2 pts[10];
  for (int i = 0; i < 10; ++i) {
    const float a = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5.0f;
    const float r = i % 2 ? r_in : r_out;
    pts[i] = {r * std::cos(a), r * std::sin(a)};
  }
  return polygon(p, {pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[6], pts[7], pts[8], pts[9]});
}

float speaker(vec2 p) {
  return unite(box(p, {-0.55f, 0}, {0.15f, 0.22f}), polygon(p, {{-0.45f, 0.22f}, {-0.1f, 0.55f}, {-0.1f, -0.55f}, {-0.45f, -0.22f}}));
}

// The shape (d) and an optional darker detail region (detail < 0 inside).
struct Shape {
  float d;
  float detail = 1.0f;
  float soft = 0.0f;  // 1: alpha from a radial falloff instead of an edge
};

Shape shape(Picture id, vec2 p) {
  switch (id) {
    case Picture::Circle: return {circle(p, {0, 0}, 0.94f)};
    case Picture::Ring: return {ring(p, {0, 0}, 0.84f, 0.1f)};
    case Picture::SoftCircle: return {glm::length(p) - 1.0f, 1.0f, 1.0f};
    case Picture::Coin: return {circle(p, {0, 0}, 0.94f), unite(ring(p, {0, 0}, 0.68f, 0.06f), star(p, 0.42f, 0.18f))};
    case Picture::Diamond: {
      const float d = polygon(p, {{-0.9f, 0.3f}, {-0.45f, 0.75f}, {0.45f, 0.75f}, {0.9f, 0.3f}, {0.0f, -0.85f}});
      const float facets = unite(unite(segment(p, {-0.9f, 0.3f}, {0.9f, 0.3f}, 0.035f), segment(p, {-0.3f, 0.3f}, {0, -0.85f}, 0.035f)),
                                 segment(p, {0.3f, 0.3f}, {0, -0.85f}, 0.035f));
      return {d, facets};
    }
    case Picture::Star: return {star(p, 0.95f, 0.4f)};
    case Picture::Lock: {
      const float body = box(p, {0, -0.3f}, {0.62f, 0.5f}, 0.1f);
      const float shackle = cut(ring(p, {0, 0.25f}, 0.38f, 0.1f), box(p, {0, -0.15f}, {1.0f, 0.4f}));
      return {unite(body, shackle), unite(circle(p, {0, -0.22f}, 0.12f), box(p, {0, -0.45f}, {0.05f, 0.18f}))};
    }
    case Picture::Heart: {
      const float a = circle(p, {-0.42f, 0.3f}, 0.48f), b = circle(p, {0.42f, 0.3f}, 0.48f);
      const float tip = polygon(p, {{-0.87f, 0.12f}, {0.87f, 0.12f}, {0.0f, -0.88f}});
      return {unite(unite(a, b), tip)};
    }
    case Picture::Gear: {
      float d = circle(p, {0, 0}, 0.66f);
      for (int i = 0; i < 8; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
        const vec2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
        const vec2 q(glm::dot(p, side), glm::dot(p, dir));
        d = unite(d, box(q, {0, 0.76f}, {0.15f, 0.2f}, 0.04f));
      }
      return {cut(d, circle(p, {0, 0}, 0.28f))};
    }
    case Picture::Pause: return {unite(box(p, {-0.35f, 0}, {0.18f, 0.72f}, 0.06f), box(p, {0.35f, 0}, {0.18f, 0.72f}, 0.06f))};
    case Picture::Play: return {polygon(p, {{-0.5f, 0.8f}, {0.8f, 0.0f}, {-0.5f, -0.8f}}) - 0.04f};
    case Picture::Home: {
      const float roof = polygon(p, {{-0.95f, 0.05f}, {0.0f, 0.9f}, {0.95f, 0.05f}});
      const float walls = box(p, {0, -0.4f}, {0.62f, 0.48f});
      return {cut(unite(roof, walls), box(p, {0, -0.55f}, {0.17f, 0.33f}))};
    }
    case Picture::Restart: {
      const float a = arc(p, 0.62f, 0.13f, 0.9f, 0.9f + glm::radians(290.0f));
      const float head = polygon(p, {{0.1f, 0.98f}, {0.62f, 0.47f}, {0.05f, 0.25f}});
      return {unite(a, head)};
    }
    case Picture::SoundOn:
      return {unite(unite(speaker(p), arc(p - vec2(-0.1f, 0), 0.35f, 0.08f, -0.8f, 0.8f)),
                    arc(p - vec2(-0.1f, 0), 0.7f, 0.08f, -0.8f, 0.8f))};
    case Picture::SoundOff:
      return {unite(speaker(p), unite(segment(p, {0.15f, 0.35f}, {0.85f, -0.35f}, 0.09f),
                                      segment(p, {0.15f, -0.35f}, {0.85f, 0.35f}, 0.09f)))};
    case Picture::ArrowLeft: case Picture::ArrowRight: case Picture::ArrowUp: {
      vec2 q = p;
      if (id == Picture::ArrowRight) q.x = -q.x;
      if (id == Picture::ArrowUp) q = vec2(-p.y, p.x);
      return {unite(polygon(q, {{-0.9f, 0}, {-0.1f, 0.75f}, {-0.1f, -0.75f}}), box(q, {0.35f, 0}, {0.5f, 0.22f}, 0.04f))};
    }
    case Picture::Crosshair: {
      float d = ring(p, {0, 0}, 0.62f, 0.06f);
      d = unite(d, circle(p, {0, 0}, 0.08f));
      for (vec2 dir : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)}) d = unite(d, segment(p, dir * 0.4f, dir * 0.95f, 0.05f));
      return {d};
    }
    case Picture::TargetBracket: {
      float d = 1e9f;
      for (vec2 s : {vec2(1, 1), vec2(-1, 1), vec2(1, -1), vec2(-1, -1)}) {
        const vec2 c = s * 0.85f;
        d = unite(d, segment(p, c, c - vec2(s.x * 0.45f, 0), 0.07f));
        d = unite(d, segment(p, c, c - vec2(0, s.y * 0.45f), 0.07f));
      }
      return {d};
    }
    case Picture::MissileIcon: {
      const float body = box(p, {-0.1f, 0}, {0.62f, 0.13f});
      const float nose = polygon(p, {{0.52f, 0.13f}, {0.95f, 0}, {0.52f, -0.13f}});
      const float fins = unite(polygon(p, {{-0.72f, 0.1f}, {-0.9f, 0.42f}, {-0.52f, 0.1f}}),
                               polygon(p, {{-0.72f, -0.1f}, {-0.9f, -0.42f}, {-0.52f, -0.1f}}));
      return {unite(unite(body, nose), fins), box(p, {0.35f, 0}, {0.06f, 0.14f})};
    }
    case Picture::BulletIcon: {
      const float body = box(p, {0, -0.25f}, {0.28f, 0.6f}, 0.03f);
      const float tip = unite(circle(p, {0, 0.35f}, 0.28f), polygon(p, {{-0.28f, 0.35f}, {0.0f, 0.92f}, {0.28f, 0.35f}}));
      return {unite(body, tip), box(p, {0, -0.72f}, {0.3f, 0.08f})};
    }
    case Picture::HelicopterIcon: {
      float d = box(p, {-0.1f, -0.05f}, {0.38f, 0.26f}, 0.22f);
      d = unite(d, segment(p, {-0.35f, 0.02f}, {-0.92f, 0.12f}, 0.07f));
      d = unite(d, segment(p, {-0.92f, 0.05f}, {-0.92f, 0.32f}, 0.06f));
      d = unite(d, segment(p, {-0.85f, 0.5f}, {0.75f, 0.5f}, 0.04f));
      d = unite(d, box(p, {-0.05f, 0.36f}, {0.05f, 0.14f}));
      d = unite(d, segment(p, {-0.5f, -0.5f}, {0.35f, -0.5f}, 0.04f));
      d = unite(d, segment(p, {-0.25f, -0.5f}, {-0.2f, -0.3f}, 0.035f));
      d = unite(d, segment(p, {0.1f, -0.5f}, {0.05f, -0.3f}, 0.035f));
      return {d, box(p, {0.1f, 0.02f}, {0.14f, 0.1f}, 0.06f)};
    }
    case Picture::JetIcon: {
      float d = polygon(p, {{0.0f, 0.95f}, {0.13f, 0.55f}, {0.13f, -0.7f}, {-0.13f, -0.7f}, {-0.13f, 0.55f}});
      d = unite(d, polygon(p, {{0.0f, 0.35f}, {0.85f, -0.25f}, {0.85f, -0.38f}, {0.0f, -0.3f}, {-0.85f, -0.38f}, {-0.85f, -0.25f}}));
      d = unite(d, polygon(p, {{0.0f, -0.5f}, {0.38f, -0.82f}, {0.38f, -0.9f}, {0.0f, -0.82f}, {-0.38f, -0.9f}, {-0.38f, -0.82f}}));
      return {d, box(p, {0, 0.5f}, {0.06f, 0.16f}, 0.05f)};
    }
    case Picture::Trophy: {
      float cup = cut(circle(p, {0, 0.35f}, 0.55f), box(p, {0, 0.95f}, {1.0f, 0.3f}));
      cup = unite(cup, box(p, {0, 0.75f}, {0.55f, 0.1f}));
      const float handles = unite(ring(p, {-0.55f, 0.45f}, 0.22f, 0.06f), ring(p, {0.55f, 0.45f}, 0.22f, 0.06f));
      const float stem = box(p, {0, -0.35f}, {0.09f, 0.25f});
      const float base = box(p, {0, -0.72f}, {0.42f, 0.14f}, 0.04f);
      return {unite(unite(cup, handles), unite(stem, base)), star(p - vec2(0, 0.38f), 0.24f, 0.1f)};
    }
    case Picture::Gift: {
      const float boxes = unite(box(p, {0, -0.3f}, {0.72f, 0.55f}, 0.04f), box(p, {0, 0.33f}, {0.82f, 0.16f}, 0.04f));
      const float bow = unite(circle(p, {-0.22f, 0.62f}, 0.2f), circle(p, {0.22f, 0.62f}, 0.2f));
      return {unite(boxes, bow), unite(box(p, {0, -0.05f}, {0.11f, 0.85f}), box(p, {0, 0.33f}, {0.85f, 0.05f}))};
    }
    case Picture::Check: return {unite(segment(p, {-0.7f, 0.0f}, {-0.2f, -0.55f}, 0.14f), segment(p, {-0.2f, -0.55f}, {0.75f, 0.6f}, 0.14f))};
    case Picture::Cross: return {unite(segment(p, {-0.65f, -0.65f}, {0.65f, 0.65f}, 0.15f), segment(p, {-0.65f, 0.65f}, {0.65f, -0.65f}, 0.15f))};
    case Picture::Count: break;
  }
  return {1.0f};
}

// Rasterises one shape into a size x size square with a 4 px margin (at 128 px; scaled with size).
std::vector<std::uint8_t> paint(Picture id, int size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
  const float cell = static_cast<float>(size);
  const float px = 2.0f / (cell - cell / 16.0f);  // sprite units per pixel
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::uint8_t* out = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4];
      const vec2 p((static_cast<float>(x) + 0.5f - cell * 0.5f) * px, (cell * 0.5f - static_cast<float>(y) - 0.5f) * px);
      const Shape sh = shape(id, p);
      float alpha = sh.soft > 0 ? std::pow(std::clamp(-sh.d, 0.0f, 1.0f), 1.5f) : std::clamp(0.5f - sh.d / px, 0.0f, 1.0f);
      const float detail = std::clamp(0.5f - sh.detail / px, 0.0f, 1.0f);
      const float tone = 1.0f - 0.35f * detail;
      out[0] = out[1] = out[2] = static_cast<std::uint8_t>(std::lround(tone * 255.0f));
      out[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    }
  return pixels;
}

}  // namespace

void register_game_sprites() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const PictureName& p : kPictures) {
    const Picture id = p.picture;
    SpriteRegistry::add(std::string(p.name), [id](int size) { return paint(id, size); });
  }
}

}  // namespace sky
