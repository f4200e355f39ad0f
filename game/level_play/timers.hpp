#pragma once
// A level's time limit: counts whole seconds down from when the level is activated and loses
// the level when the clock passes zero, unless the outcome is already settled.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Text;

class Timers : public Behaviour {
 public:
  static constexpr const char* kClassName = "Timers";
  static inline WorldInstance<Timers> instance;

  int timess = 60;
  Ref<Text> Timess;

  static void bind(Binder<Timers>& b);
  void on_start() override;
  void on_update() override;
  void on_destroy() override;

 private:
  Routine Countdown();
  RoutineHandle countdown_;
};

}  // namespace sky
