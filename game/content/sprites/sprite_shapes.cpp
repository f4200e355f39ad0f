/*
 * Computes signed distances for simple shapes and rasterises the result. A caller's function joins
 * the primitives with unite and cut into a Shape; paint evaluates it at the centre of each pixel,
 * turning d into alpha and detail into tone. Nothing here keeps state between calls. Hard edges
 * depend only on the sign and on values near zero, so joined distances need not be exact farther
 * away.
 */
#include "game/content/sprites/sprite_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace sky::sprite_shapes {

using glm::vec2;

float circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
float box(vec2 p, vec2 c, vec2 h, float r) {
  // Measures to a core shrunk by r, then takes r off again, which rounds the corners; r must not
  // exceed the smaller half size.
  const vec2 q = glm::abs(p - c) - (h - vec2(r));
  return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
float segment(vec2 p, vec2 a, vec2 b, float r) {
  const vec2 pa = p - a, ba = b - a;
  // a and b must differ, or this divides zero by zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}
float polygon(vec2 p, std::initializer_list<vec2> pts) {
  const vec2* v = pts.begin();
  const std::size_t n = pts.size();
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const vec2 e = v[j] - v[i], w = p - v[i];
    const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // An edge flips the sign when it spans p.y and p lies to one given side, so points may be
    // listed in either winding.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
float unite(float a, float b) { return std::min(a, b); }
float cut(float a, float b) { return std::max(a, -b); }
float ring(vec2 p, vec2 c, float r, float w) { return std::abs(glm::length(p - c) - r) - w; }
float arc(vec2 p, float r, float w, float a0, float a1) {
  float a = std::atan2(p.y, p.x);
  // atan2 stops at pi; one added turn lets an arc run past it: with a0 = 0.9, an angle of -2
  // becomes about 4.28.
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

std::vector<std::uint8_t> paint(const std::function<Shape(glm::vec2)>& shape, int size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
  const float cell = static_cast<float>(size);
  const float px = 2.0f / (cell - cell / 16.0f);  // sprite units per pixel
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::uint8_t* out = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4];
      const vec2 p((static_cast<float>(x) + 0.5f - cell * 0.5f) * px, (cell * 0.5f - static_cast<float>(y) - 0.5f) * px);
      const Shape sh = shape(p);
      // A hard edge ramps over one pixel: alpha is 0.5 on the outline and 1 from half a pixel
      // inside.
      float alpha = sh.soft > 0 ? std::pow(std::clamp(-sh.d, 0.0f, 1.0f), 1.5f) : std::clamp(0.5f - sh.d / px, 0.0f, 1.0f);
      const float detail = std::clamp(0.5f - sh.detail / px, 0.0f, 1.0f);
      const float tone = 1.0f - 0.35f * detail;
      out[0] = out[1] = out[2] = static_cast<std::uint8_t>(std::lround(tone * 255.0f));
      out[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    }
  return pixels;
}

}  // namespace sky::sprite_shapes
