#include <gtest/gtest.h>

#include <random>

#include "engine/core/world.hpp"
#include "tests/support/spy_log.hpp"

namespace sky::testing {
namespace {

struct Noise : Behaviour {
  static constexpr const char* kClassName = "Noise";
};
struct Lens : Behaviour {
  static constexpr const char* kClassName = "Lens";
};
struct ZoomLens : Lens {
  static constexpr const char* kClassName = "ZoomLens";
};

// What a walk over every object and its behaviours finds of a kind, and what get<T> gives.
template <class T>
std::vector<T*> walked(const World& w) {
  std::vector<T*> out;
  for (auto& o : w.objects())
    for (auto& b : o->behaviours())
      if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
  return out;
}
template <class T>
std::vector<T*> listed(const World& w) {
  std::vector<T*> out;
  for (T* t : w.components<T>()) out.push_back(t);
  return out;
}
template <class T>
std::vector<T*> got_by_object(const World& w) {
  std::vector<T*> out;
  for (auto& o : w.objects())
    if (T* t = o->get<T>()) out.push_back(t);
  return out;
}
template <class T>
std::vector<T*> visited_by_object(const World& w) {
  std::vector<T*> out;
  w.for_each_object_component<T>([&](T& t) {
    out.push_back(&t);
    return false;
  });
  return out;
}

// Behaviours are added to old and new objects, destroyed alone or with their objects, in
// update and between frames, and scenes are replaced; after every step each kind's list holds
// exactly what the walk finds, in the walk's order.
TEST(ComponentIndexTest, KindListsAlwaysMatchAWalkOverTheObjects) {
  World w;
  SpyLog log;
  GameObject& driver_obj = w.create_object("driver");  // in no scene: outlives the loads
  Spy& spy = driver_obj.add<Spy>(log);
  std::mt19937 rng(7);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  auto act = [&](World& world) {
    auto& objects = world.objects();
    auto pick_other = [&]() -> GameObject* {
      GameObject* o = objects[pick(objects.size())].get();
      return o == &driver_obj ? nullptr : o;
    };
    switch (pick(7)) {
      case 0: world.create_object("o").add<Noise>(); break;
      case 1: objects[pick(objects.size())]->add<Lens>(); break;
      case 2: objects[pick(objects.size())]->add<ZoomLens>(); break;
      case 3: objects[pick(objects.size())]->add<Noise>(); break;
      case 4:
        if (GameObject* o = pick_other()) world.destroy(o->behaviours()[pick(o->behaviours().size())].get());
        break;
      case 5: world.destroy(pick_other()); break;
      case 6: world.create_object("child", objects[pick(objects.size())].get()).add<ZoomLens>(); break;
    }
  };
  // Lens is listed from the start; ZoomLens only once the world is full (made from the walk).
  EXPECT_TRUE(listed<Lens>(w).empty());
  w.scenes().register_scene("s", [&](World& world) {
    for (int i = 0; i < 20; ++i) act(world);
  });
  spy.on_update_hook = [&](Spy&) {
    for (int i = 0; i < 3; ++i) act(w);
    // Mid-frame: what was added or destroyed in this update shows at once.
    EXPECT_EQ(listed<Lens>(w), walked<Lens>(w));
  };
  for (int step = 0; step < 300; ++step) {
    if (step % 100 == 50) w.scenes().load("s");
    if (step % 7 == 0) act(w);
    w.run_frame(kFrame);
    EXPECT_EQ(listed<Lens>(w), walked<Lens>(w)) << "step " << step;
    if (step > 20) {
      EXPECT_EQ(listed<ZoomLens>(w), walked<ZoomLens>(w)) << "step " << step;
      EXPECT_EQ(visited_by_object<Lens>(w), got_by_object<Lens>(w)) << "step " << step;
    }
    EXPECT_EQ(listed<Noise>(w), walked<Noise>(w)) << "step " << step;
  }
  EXPECT_FALSE(listed<Lens>(w).empty());
}

// The remembered answer is per class of the behaviour asked about, never per question alone: a
// table of every class against every kind, asked cold and again once remembered.
TEST(BehaviourCastTest, AnswersAsDynamicCastDoesForEveryClassAndKind) {
  Noise noise;
  Lens lens;
  ZoomLens zoom;
  const std::vector<Behaviour*> all = {&noise, &lens, &zoom, nullptr};
  for (int round = 0; round < 2; ++round) {
    for (Behaviour* b : all) {
      EXPECT_EQ(behaviour_cast<Lens>(b), dynamic_cast<Lens*>(b)) << round;
      EXPECT_EQ(behaviour_cast<ZoomLens>(b), dynamic_cast<ZoomLens*>(b)) << round;
      EXPECT_EQ(behaviour_cast<Noise>(b), dynamic_cast<Noise*>(b)) << round;
      EXPECT_EQ(behaviour_cast<Behaviour>(b), b) << round;
    }
  }
}

}  // namespace
}  // namespace sky::testing
