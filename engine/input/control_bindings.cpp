#include "engine/input/control_bindings.hpp"

#include <algorithm>

namespace sky {

ControlBindings ControlBindings::standard() {
  ControlBindings b;
  b.keys = {
      {"stick_left", {"A", "Left"}},      {"stick_right", {"D", "Right"}},
      {"stick_up", {"W", "Up"}},          {"stick_down", {"S", "Down"}},
      {"fire_gun", {"Space"}},            {"fire_missile", {"F", "Return"}},
      {"dodge", {"E"}},                   {"throttle_up", {"Left Shift"}},
      {"throttle_down", {"Left Ctrl"}},   {"pause", {"Escape", "P"}},
      {"camera", {"C"}},                  {"fullscreen", {"F11"}},
      {"screenshot", {"F12"}},            {"fps", {"F3"}},
      {"quality", {"F4"}},
      // Menus: the same keys move between buttons, press them and go back a panel.
      {"ui_left", {"Left", "A"}},         {"ui_right", {"Right", "D"}},
      {"ui_up", {"Up", "W"}},             {"ui_down", {"Down", "S"}},
      {"ui_next", {"Tab"}},               {"ui_press", {"Return", "Space", "Keypad Enter"}},
      {"back", {"Escape"}},
  };
  // Each button flies and, in the menus, navigates: A presses, B goes back, the pad moves.
  b.pad = {
      {"fire_gun", {"righttrigger"}},     {"fire_missile", {"lefttrigger", "a"}},
      {"dodge", {"b"}},                   {"camera", {"x", "y"}},
      {"pause", {"start"}},               {"throttle_up", {"rightshoulder"}},
      {"throttle_down", {"leftshoulder"}},
      {"ui_press", {"a"}},                {"back", {"b"}},
      {"ui_left", {"dpleft"}},            {"ui_right", {"dpright"}},
      {"ui_up", {"dpup"}},                {"ui_down", {"dpdown"}},
  };
  return b;
}

bool ControlBindings::menu_action(const std::string& action) { return action.rfind("ui_", 0) == 0 || action == "back"; }

const std::vector<std::string>* ControlBindings::find(ControlDevice d, const std::string& action) const {
  const auto& table = d == ControlDevice::Keyboard ? keys : pad;
  auto it = table.find(action);
  return it == table.end() ? nullptr : &it->second;
}

ControlBindings::Rebind ControlBindings::rebind(ControlDevice device, const std::string& action, const std::string& input) {
  Rebind r;
  if (input.empty()) return r;
  auto& table = device == ControlDevice::Keyboard ? keys : pad;
  auto& mine = table[action];
  if (!mine.empty() && mine.front() == input) return r;
  if (auto at = std::find(mine.begin(), mine.end(), input); at != mine.end()) {
    std::iter_swap(mine.begin(), at);  // already an alternative of this action: it becomes the first
    r.outcome = Rebind::Outcome::Bound;
    return r;
  }
  // The other action of the same group that holds the input, if any.
  std::string other;
  for (auto& [name, list] : table)
    if (name != action && menu_action(name) == menu_action(action) && std::count(list.begin(), list.end(), input)) {
      other = name;
      break;
    }
  const std::string old = mine.empty() ? std::string() : mine.front();
  if (!other.empty()) {
    std::vector<std::string> theirs = table[other];
    auto at = std::find(theirs.begin(), theirs.end(), input);
    // The old input takes the place the taken one had; one the other action holds already goes nowhere.
    if (!old.empty() && !std::count(theirs.begin(), theirs.end(), old)) *at = old;
    else theirs.erase(at);
    r.other_action = other;
    if (theirs.empty()) {
      r.outcome = Rebind::Outcome::Refused;
      return r;
    }
    table[other] = std::move(theirs);
    r.given_back = table[other].front();
    r.outcome = Rebind::Outcome::Swapped;
  } else {
    r.outcome = Rebind::Outcome::Bound;
  }
  if (mine.empty()) mine.push_back(input);
  else mine.front() = input;
  return r;
}

}  // namespace sky
