#pragma once
// What the player's controls are, as the settings panel edits them: the keys and gamepad buttons
// of every action, pitch inversion and the gamepad dead zone. Rebinding a key another action
// already uses swaps the two, so no press is ever bound twice within the flight controls (or
// within the menu's), and no action is left without a key by a swap.
#include <map>
#include <string>
#include <vector>

namespace sky {

enum class ControlDevice { Keyboard, Gamepad };

struct ControlBindings {
  // Action -> input names: keys as SDL spells them ("Left Shift"), gamepad buttons in SDL's
  // game-controller names ("a", "rightshoulder", "righttrigger").
  std::map<std::string, std::vector<std::string>> keys;
  std::map<std::string, std::vector<std::string>> pad;
  bool invert_pitch = false;
  float dead_zone = 0.15f;

  static constexpr float kMaxDeadZone = 0.9f;

  // The controls a new player starts with.
  static ControlBindings standard();

  // What a rebind did, for the panel to say.
  struct Rebind {
    enum class Outcome { Bound, Unchanged, Swapped, Refused } outcome = Outcome::Unchanged;
    std::string other_action;  // the action that held the input (Swapped, Refused)
    std::string given_back;    // what that action holds now in its place (Swapped)
  };
  // Makes `input` the first input of `action` on `device`; its old first input goes to the action
  // that held `input`, if one in the same group did. Refused when that action would be left with
  // nothing (the rebound one had nothing to give back).
  Rebind rebind(ControlDevice device, const std::string& action, const std::string& input);

  const std::vector<std::string>* find(ControlDevice d, const std::string& action) const;
  // Menu actions ("ui_*", "back") may share keys with flight actions: only one set is live at once.
  static bool menu_action(const std::string& action);
  bool operator==(const ControlBindings&) const = default;
};

}  // namespace sky
