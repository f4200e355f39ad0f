// The game's UI pictures, drawn from signed-distance shapes: white shapes (a darker tone for
// detail) on transparent ground, tinted when drawn. Registered by name ("coin", "arrow_left");
// UI images and data files use the names.
//
// To add a picture: a name in Picture, a row in kPictures and its shape in shape(). Pictures of
// another area may live in a file of their own beside this one, drawn with sprite_shapes.
#include "game/content/sprites/game_sprites.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/sprite_registry.hpp"
#include "game/content/sprites/sprite_shapes.hpp"

namespace sky {
namespace {

// Count stays last: its value is the number of pictures, which the assertion under kPictures
// compares with the table.
enum class Picture {
  Circle,       // filled disc
  Ring,         // circle outline
  SoftCircle,   // disc fading to the edge (glows, shadows)
  Coin, Diamond, Star, Lock, Heart, Gear, Pause, Play, Home, Restart, SoundOn, SoundOff,
  ArrowLeft, ArrowRight, ArrowUp, Crosshair, TargetBracket, MissileIcon, BulletIcon,
  HelicopterIcon, JetIcon, Trophy, Gift, Check, Cross,
  LockOn,     // the mark over a target a missile has locked on to
  EdgeArrow,  // a solid wedge pointing up: an enemy off screen, where a hit came from
  Count
};

struct PictureName {
  Picture picture;
  std::string_view name;
};
// Each row carries its own Picture value, so the order of rows is free. The names are the keys
// handed to SpriteRegistry, so renaming one breaks whatever still asks for the old name.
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
    {Picture::LockOn, "lock_on"},
    {Picture::EdgeArrow, "edge_arrow"},
};
static_assert(std::size(kPictures) == static_cast<std::size_t>(Picture::Count), "every picture has a name");

using namespace sprite_shapes;

// The box ends at x -0.4 and the cone starts at -0.45, so they overlap and no seam shows between
// them.
float speaker(vec2 p) {
  return unite(box(p, {-0.55f, 0}, {0.15f, 0.22f}), polygon(p, {{-0.45f, 0.22f}, {-0.1f, 0.55f}, {-0.1f, -0.55f}, {-0.45f, -0.22f}}));
}

// Gives the signed distances at one sample point; paint calls it once per pixel. A single value in
// the braces leaves detail at 1, outside, so the picture stays plain white. A second value only
// darkens the tone: alpha comes from the first, so detail marks may overrun the outline unseen.
Shape shape(Picture id, vec2 p) {
  switch (id) {
    case Picture::Circle: return {circle(p, {0, 0}, 0.94f)};
    case Picture::Ring: return {ring(p, {0, 0}, 0.84f, 0.1f)};
    // The last 1 switches paint to the falloff: alpha is (1 - distance from the centre) to the
    // power 1.5, so it is about 0.35 halfway out and 0 at the rim.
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
      // The lobes cross on the axis at y 0.07 and 0.53. The triangle's top at 0.12 lies above the
      // lower crossing, so no gap is left there, and the upper crossing forms the notch.
      const float tip = polygon(p, {{-0.87f, 0.12f}, {0.87f, 0.12f}, {0.0f, -0.88f}});
      return {unite(unite(a, b), tip)};
    }
    case Picture::Gear: {
      float d = circle(p, {0, 0}, 0.66f);
      for (int i = 0; i < 8; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
        const vec2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
        // Turns p into the tooth's own frame, with y pointing outward along dir, so one upright
        // box serves all eight teeth. The box starts at radius 0.56, inside the 0.66 disc, which
        // keeps each tooth attached.
        const vec2 q(glm::dot(p, side), glm::dot(p, dir));
        d = unite(d, box(q, {0, 0.76f}, {0.15f, 0.2f}, 0.04f));
      }
      return {cut(d, circle(p, {0, 0}, 0.28f))};
    }
    case Picture::Pause: return {unite(box(p, {-0.35f, 0}, {0.18f, 0.72f}, 0.06f), box(p, {0.35f, 0}, {0.18f, 0.72f}, 0.06f))};
    // Subtracting 0.04 pushes the edge outward by that much and rounds the corners; the tip moves
    // from x 0.8 to 0.84.
    case Picture::Play: return {polygon(p, {{-0.5f, 0.8f}, {0.8f, 0.0f}, {-0.5f, -0.8f}}) - 0.04f};
    case Picture::Home: {
      const float roof = polygon(p, {{-0.95f, 0.05f}, {0.0f, 0.9f}, {0.95f, 0.05f}});
      const float walls = box(p, {0, -0.4f}, {0.62f, 0.48f});
      return {cut(unite(roof, walls), box(p, {0, -0.55f}, {0.17f, 0.33f}))};
    }
    case Picture::Restart: {
      // The sweep of 290 degrees leaves a gap of 70. The triangle below covers the end at 0.9
      // radians, near (0.39, 0.49).
      const float a = arc(p, 0.62f, 0.13f, 0.9f, 0.9f + glm::radians(290.0f));
      const float head = polygon(p, {{0.1f, 0.98f}, {0.62f, 0.47f}, {0.05f, 0.25f}});
      return {unite(a, head)};
    }
    case Picture::SoundOn:
      // arc draws about the origin, so subtracting (-0.1, 0) from p moves the centre of both waves
      // to the wide end of the cone.
      return {unite(unite(speaker(p), arc(p - vec2(-0.1f, 0), 0.35f, 0.08f, -0.8f, 0.8f)),
                    arc(p - vec2(-0.1f, 0), 0.7f, 0.08f, -0.8f, 0.8f))};
    case Picture::SoundOff:
      return {unite(speaker(p), unite(segment(p, {0.15f, 0.35f}, {0.85f, -0.35f}, 0.09f),
                                      segment(p, {0.15f, -0.35f}, {0.85f, 0.35f}, 0.09f)))};
    case Picture::ArrowLeft: case Picture::ArrowRight: case Picture::ArrowUp: {
      // Only a left arrow is drawn; the other two directions move the sample point instead of the
      // shape. For ArrowUp, p = (0, 0.9) becomes q = (-0.9, 0), the arrow's tip.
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
        // s holds the signs of one corner, which turn both arms inward: for (1, 1) the strokes run
        // from (0.85, 0.85) to (0.4, 0.85) and to (0.85, 0.4).
        const vec2 c = s * 0.85f;
        d = unite(d, segment(p, c, c - vec2(s.x * 0.45f, 0), 0.07f));
        d = unite(d, segment(p, c, c - vec2(0, s.y * 0.45f), 0.07f));
      }
      return {d};
    }
    case Picture::LockOn: {
      // A diamond outline with four ticks pointing in at the target.
      const float outline = cut(polygon(p, {{0, 0.92f}, {0.92f, 0}, {0, -0.92f}, {-0.92f, 0}}),
                                polygon(p, {{0, 0.76f}, {0.76f, 0}, {0, -0.76f}, {-0.76f, 0}}));
      float d = outline;
      // With its round caps a tick spans 0.24 to 0.68 from the centre, short of the outline's
      // inner points at 0.76, so the marks stay separate.
      for (vec2 dir : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)}) d = unite(d, segment(p, dir * 0.3f, dir * 0.62f, 0.06f));
      return {d};
    }
    case Picture::EdgeArrow: return {polygon(p, {{0, 0.9f}, {0.75f, -0.6f}, {0, -0.25f}, {-0.75f, -0.6f}})};
    case Picture::MissileIcon: {
      const float body = box(p, {-0.1f, 0}, {0.62f, 0.13f});
      const float nose = polygon(p, {{0.52f, 0.13f}, {0.95f, 0}, {0.52f, -0.13f}});
      const float fins = unite(polygon(p, {{-0.72f, 0.1f}, {-0.9f, 0.42f}, {-0.52f, 0.1f}}),
                               polygon(p, {{-0.72f, -0.1f}, {-0.9f, -0.42f}, {-0.52f, -0.1f}}));
      // The band reaches 0.14 each way against 0.13 for the body, so the darker tone runs right up
      // to the edge.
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
      // Both struts end at y -0.3, just inside the cabin, whose underside is at -0.31, so the skid
      // stays joined to it.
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
      // The stem spans y -0.6 to -0.1, overlapping the base's top at -0.58 and the cup's bottom at
      // -0.2, so the three read as one piece.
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
    // Listed in place of a default label, so a compiler that checks enum switches can point out a
    // picture with no case.
    case Picture::Count: break;
  }
  return {1.0f};
}

}  // namespace

// The flag is a plain bool with no lock, so calls must not overlap on different threads.
void register_game_sprites() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const PictureName& p : kPictures) {
    const Picture id = p.picture;
    // The outer lambda keeps its own copy of id, so it can run after this loop has ended; the
    // inner one binds that picture into the one-argument function paint expects.
    SpriteRegistry::add(std::string(p.name), [id](int size) { return paint([id](vec2 q) { return shape(id, q); }, size); });
  }
}

}  // namespace sky
