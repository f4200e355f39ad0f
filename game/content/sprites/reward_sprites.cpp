// The reward panels' pictures, drawn with the shape kit: "prize_wheel" (twelve slices in two
// tones under a rim, slice 0 centred at the top), "wheel_handle" (the pointer over the top of the
// wheel, tip down), "confetti" (a small strip), "prize_rays" (twelve soft rays behind a prize) and
// "reel_window" (the frame of a lottery reel).
#include "game/content/sprites/reward_sprites.hpp"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/sprite_registry.hpp"
#include "game/content/sprites/sprite_shapes.hpp"

namespace sky {
namespace {

using namespace sprite_shapes;

// Which of the twelve slices `p` lies in, counted clockwise from the top.
int slice_of(vec2 p) {
  float a = std::atan2(p.x, p.y);  // 0 at the top, growing clockwise
  if (a < 0) a += glm::two_pi<float>();
  const float step = glm::two_pi<float>() / 12.0f;
  return static_cast<int>(std::floor((a + step / 2) / step)) % 12;
}

Shape wheel(vec2 p) {
  const float disc = circle(p, {0, 0}, 0.96f);
  // Odd slices and the rim take the darker tone; a hub in the middle.
  const float odd = (slice_of(p) % 2 == 1) ? circle(p, {0, 0}, 0.86f) : 1.0f;
  const float rim = ring(p, {0, 0}, 0.91f, 0.05f);
  float pegs = 1.0f;
  for (int i = 0; i < 12; ++i) {
    const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / 12.0f;
    pegs = unite(pegs, circle(p, {0.91f * std::sin(a), 0.91f * std::cos(a)}, 0.035f));
  }
  return {disc, unite(unite(odd, cut(rim, pegs)), ring(p, {0, 0}, 0.16f, 0.04f))};
}

Shape handle(vec2 p) {
  const float body = unite(circle(p, {0, 0.45f}, 0.4f), polygon(p, {{-0.34f, 0.3f}, {0.34f, 0.3f}, {0.0f, -0.92f}}));
  return {body, circle(p, {0, 0.45f}, 0.16f)};
}

}  // namespace

void register_reward_sprites() {
  static bool done = false;
  if (done) return;
  done = true;
  SpriteRegistry::add("prize_wheel", [](int size) { return paint(wheel, size); });
  SpriteRegistry::add("wheel_handle", [](int size) { return paint(handle, size); });
  SpriteRegistry::add("confetti", [](int size) { return paint([](vec2 p) { return Shape{box(p, {0, 0}, {0.35f, 0.8f}, 0.1f)}; }, size); });
  SpriteRegistry::add("prize_rays", [](int size) {
    return paint(
        [](vec2 p) {
          const float a = std::atan2(p.x, p.y);
          const float half_width = 0.13f;  // radians each side of a ray's middle
          const float step = glm::two_pi<float>() / 12.0f;
          const float off = std::abs(std::remainder(a, step));
          const float ray = std::max((off - half_width) * glm::length(p), glm::length(p) - 0.98f);
          return Shape{ray};
        },
        size);
  });
  SpriteRegistry::add("reel_window", [](int size) {
    return paint([](vec2 p) { return Shape{box(p, {0, 0}, {0.9f, 0.95f}, 0.12f), -box(p, {0, 0}, {0.78f, 0.84f}, 0.08f)}; }, size);
  });
}

}  // namespace sky
