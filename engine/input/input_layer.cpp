#include "engine/input/input_layer.hpp"

namespace sky {

float InputLayer::get_axis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

bool InputLayer::get_button(const std::string& name) const {
  auto it = buttons_.find(name);
  // A press that went down and up again between two frames (a quick tap on a slow machine) is
  // held for the frame it falls in, so it is never lost.
  return it != buttons_.end() && (it->second.held || it->second.down);
}

bool InputLayer::get_button_down(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.down;
}

bool InputLayer::get_button_up(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.up;
}

void InputLayer::set_button(const std::string& name, bool held) {
  auto& b = buttons_[name];
  // Repeating the same state makes no new edge.
  if (held == b.held) return;
  b.held = held;
  (held ? b.pending_down : b.pending_up) = true;
}

void InputLayer::begin_frame() {
  for (auto& [name, b] : buttons_) {
    // A press and release between two frames shows both down and up, though held is already false.
    b.down = b.pending_down;
    b.up = b.pending_up;
    b.pending_down = b.pending_up = false;
  }
}

}  // namespace sky
