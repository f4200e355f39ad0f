#pragma once
// A behaviour is a piece of the game attached to an object; the world calls its moments in the
// frame order written once in FrameDriver::run_frame (engine/core/frame_driver.cpp).
#include <string>
#include <string_view>

#include "engine/core/object_ref.hpp"
#include "engine/core/routine.hpp"

namespace sky {

class GameObject;
class Transform;
class World;
class Time;
// Behaviours declare `static void bind(Binder<T>&)`; the template lives in bindings.hpp.
template <class T>
class Binder;

// What a solid contact reports to both objects.
struct Collision {
  GameObject* other = nullptr;
  float relative_speed = 0;
};

class Behaviour : public Lifetime {
 public:
  virtual ~Behaviour() = default;

  GameObject& game_object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  Time& time() const;
  // The class's bound name (kClassName), used for bindings and scenario lookups.
  const std::string& class_name() const { return class_name_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool is_active_and_enabled() const { return enable_notified_; }

  // The moments of a behaviour's life, in the order an object lives them.
  virtual void on_created() {}   // when the object is created (first time active)
  virtual void on_enable() {}    // each time it is enabled
  virtual void on_start() {}     // when it first becomes active, before its first update
  virtual void on_update() {}    // every frame
  virtual void on_fixed_update() {}  // every physics step
  virtual void on_late_update() {}   // after all other behaviours
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_quit() {}
  virtual void on_collision_enter(const Collision&) {}
  virtual void on_trigger_enter(GameObject& other) {}

  RoutineHandle start_routine(Routine r);
  void stop_routine(RoutineHandle& h);
  void stop_all_routines();

  // Calls a bound operation of this behaviour by name after `delay` seconds of scaled time.
  void invoke(const std::string& op, float delay);
  void cancel_invoke(const std::string& op = {});
  bool is_invoking(const std::string& op) const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* object_ = nullptr;
  std::string class_name_;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool enable_notified_ = false;
  bool destroyed_ = false;
};

}  // namespace sky
