#include "engine/ui/button.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"

namespace sky {

void Button::add_call(Behaviour* target, std::string op) {
  if (target) Bindings::global().check_wiring(*target, op, "a button's call");
  Ref<Behaviour> ref(target);
  on_click_.push_back([ref, op] {
    if (Behaviour* b = ref.get()) Bindings::global().call(*b, op);
  });
}

bool Button::click() {
  if (!interactable || !is_active_and_enabled()) return false;
  // Copy: a listener may rewire this button (or destroy the scene) while we run.
  auto listeners = on_click_;
  for (auto& fn : listeners) fn();
  return true;
}

}  // namespace sky
