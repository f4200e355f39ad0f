#pragma once
// A short-lived trigger zone that logs the tag of what enters it, then removes itself.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class TriggerEntering : public Behaviour {
 public:
  static constexpr const char* kClassName = "TriggerEntering";
  static inline WorldInstance<TriggerEntering> instance;

  std::string Tag;
  float lifetime = 2;
  std::string Sound;  // not applied
  float damage = 0;   // not applied

  static void bind(Binder<TriggerEntering>& b);
  void on_start() override;
  void on_trigger_enter(GameObject& other) override;
  void on_destroy() override;
};

}  // namespace sky
