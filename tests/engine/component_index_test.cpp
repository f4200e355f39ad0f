#include <gtest/gtest.h>

#include <random>
#include <set>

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
  SpyLog log;  // outlives the world, which still reports to it while tearing down
  World w;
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
    // A child given to an object in its last frame (a scene built as it goes) goes with it.
    std::set<const GameObject*> live;
    for (auto& o : w.objects()) live.insert(o.get());
    for (auto& o : w.objects()) ASSERT_TRUE(!o->parent() || live.count(o->parent())) << "step " << step;
  }
  EXPECT_FALSE(listed<Lens>(w).empty());
}

// Objects switched on and off and moved between parents, in a builder, in update and between
// frames: the remembered "active in the hierarchy" always equals a walk up the parents.
TEST(ComponentIndexTest, ActiveInHierarchyFollowsFlagsAndParents) {
  SpyLog log;
  World w;
  std::mt19937 rng(11);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  auto walked_active = [](const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
      if (!p->active_self()) return false;
    return true;
  };
  auto act = [&](World& world) {
    auto& objects = world.objects();
    GameObject* o = objects.empty() ? nullptr : objects[pick(objects.size())].get();
    switch (o ? pick(4) : 0) {
      case 0: world.create_object("o", o && pick(2) ? o : nullptr).add<Lens>(); break;
      case 1: o->set_active(!o->active_self()); break;
      case 2: o->set_parent(objects[pick(objects.size())].get(), pick(2) == 0); break;
      case 3: o->set_parent(nullptr); break;
    }
  };
  w.scenes().register_scene("s", [&](World& world) {
    for (int i = 0; i < 30; ++i) act(world);
  });
  w.scenes().load("s");
  w.create_object("driver").add<Spy>(log).on_update_hook = [&](Spy&) { act(w); };
  for (int step = 0; step < 200; ++step) {
    act(w);
    w.run_frame(kFrame);
    for (auto& o : w.objects()) ASSERT_EQ(o->active_in_hierarchy(), walked_active(*o)) << "step " << step;
  }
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
