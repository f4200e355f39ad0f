// The small behaviours beside the control layout: the stick graphic that leans with the stick
// and the touch readout's double tap.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/aircraft/layout/handle_rotation.hpp"
#include "game/aircraft/layout/touch_counter.hpp"

namespace sky {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Bench {
  World w;
  GameObject* o = nullptr;
  template <class T>
  T& make() {
    T* made = nullptr;
    w.scenes().register_scene("bench", [&](World& world) {
      o = &world.create_object("Thing");
      made = &o->add<T>();
    });
    w.scenes().load("bench");
    w.run_frame(kFrame);
    return *made;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) w.run_frame(kFrame);
  }
};

// The lean in degrees about x and z of a rotation; a 6-radian lean is about -16.2 degrees.
glm::vec2 lean(const Transform& t) {
  glm::vec3 e = euler_zxy_from_quat(t.local_rotation());
  auto wrap = [](float d) { return std::remainder(d, 360.0f); };
  return {wrap(e.x), wrap(e.z)};
}

TEST(StickGraphic, LeansWithTheStickAndEasesBackUprightWhenLetGo) {
  struct Case {
    const char* axis;
    float value;
    glm::vec2 lean;
  };
  const float full = static_cast<float>(glm::degrees(6.0) - 360.0);  // about -16.2
  for (const Case c : {Case{"Mouse Y", 1, {full, 0}}, Case{"Mouse Y", -1, {-full, 0}}, Case{"Mouse X", 1, {0, full}},
                       Case{"Mouse X", -0.3f, {0, -full}}}) {
    Bench b;
    b.make<handleRotation>();
    b.w.input().set_axis(c.axis, c.value);
    b.frames(600);
    // Held, the lean settles a little short of the full 16 degrees: the other axis's easing
    // takes the quaternion's component as its angle and pulls back by about half the lean.
    const glm::vec2 held = lean(b.o->transform());
    for (int i = 0; i < 2; ++i) {
      if (c.lean[i] == 0) {
        EXPECT_NEAR(held[i], 0, 0.1f) << c.axis << " " << c.value;
      } else {
        EXPECT_GT(held[i] / c.lean[i], 0.7f) << c.axis << " " << c.value << ": " << held[i];
        EXPECT_LE(held[i] / c.lean[i], 1.0f) << c.axis << " " << c.value << ": " << held[i];
      }
    }
    b.w.input().set_axis(c.axis, 0);
    b.frames(30);
    const glm::vec2 half = lean(b.o->transform());
    EXPECT_LT(std::abs(half.x) + std::abs(half.y), std::abs(held.x) + std::abs(held.y)) << c.axis;
    b.frames(600);
    const glm::vec2 rest = lean(b.o->transform());
    EXPECT_NEAR(rest.x, 0, 0.1f);
    EXPECT_NEAR(rest.y, 0, 0.1f);
  }
}

TEST(TouchCounter, TwoTapsWithinHalfASecondBringTheButtonUpForOneFrame) {
  Bench b;
  TouchCounter& tc = b.make<TouchCounter>();
  GameObject& button = b.w.create_object("Button");
  button.set_active(false);
  tc.Button = &button;
  EXPECT_EQ(tc.OnOffButton, 2);
  auto tap = [&] {
    b.w.input().set_touches({Touch{0, {100, 100}, TouchPhase::Ended}});
    b.frames(1);
    b.w.input().set_touches({});
  };
  tap();
  EXPECT_EQ(tc.tapCount, 1);
  b.frames(36);  // 0.6 s: the first tap is forgotten
  EXPECT_EQ(tc.tapCount, 0);
  tap();
  b.frames(12);
  tap();
  EXPECT_TRUE(button.active_self());
  EXPECT_EQ(tc.OnOffButton, 4);
  b.frames(1);
  EXPECT_FALSE(button.active_self());
  EXPECT_EQ(tc.OnOffButton, 2);
  EXPECT_EQ(tc.tapCount, 0);
}

}  // namespace
}  // namespace sky
