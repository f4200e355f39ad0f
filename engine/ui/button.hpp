#pragma once
// A UI button. Listeners run on click while the button is interactable and its object active;
// scenes wire them to bound operations by name.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace sky {

class Button : public Behaviour {
 public:
  static constexpr const char* kClassName = "Button";
  bool interactable = true;

  void add_listener(std::function<void()> fn) { on_click_.push_back(std::move(fn)); }
  // Wires the click to `op` of `target` by name (unknown names are logged when clicked).
  void add_call(Behaviour* target, std::string op);
  void remove_all_listeners() { on_click_.clear(); }
  size_t listener_count() const { return on_click_.size(); }

  // Returns false when the button could not be pressed (inactive or not interactable).
  bool click();

  // Pressed state for touch-style buttons held down (pointer-down/up events).
  bool pressed = false;
  // Under the pointer, or chosen with the keyboard or gamepad: drawn highlighted.
  bool focused = false;
  // False for invisible touch areas that should never show a highlight or take the focus.
  bool focusable = true;
  std::vector<std::function<void()>> on_pointer_down, on_pointer_up;
  // Run when a pointer or key presses the button while it is shown but not interactable, so
  // the screen can say why nothing happens (empty: the press is silent).
  std::function<void()> on_refused;

 private:
  std::vector<std::function<void()>> on_click_;
};

}  // namespace sky
