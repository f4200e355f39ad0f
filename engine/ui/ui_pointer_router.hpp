#pragma once
// Routes pointers (mouse, fingers) and shortcut actions to the UI: buttons press and click,
// touch buttons hold input-layer buttons, the stick steers, sliders slide. The topmost element
// under a pointer takes it; a panel with a picture blocks what lies behind it, and a UiPanel
// covered by one shown later takes neither pointers nor key shortcuts.
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object_ref.hpp"

namespace sky {

class World;
class GameObject;
class FocusStart;

class UiPointerRouter {
 public:
  // Positions are in canvas units (origin top-left, +y down).
  void pointer_down(World& w, int pointer, glm::vec2 pos);
  void pointer_move(World& w, int pointer, glm::vec2 pos);
  void pointer_up(World& w, int pointer, glm::vec2 pos);
  // A keyboard or gamepad action pressed (down) or released on every matching KeyShortcut.
  // On canvases with keyboard navigation, "ui_left", "ui_right", "ui_up", "ui_down" and
  // "ui_next" move the focus between the buttons a pointer could reach, and "ui_press" clicks
  // the focused one.
  void action(World& w, const std::string& action, bool down);
  // Once a frame: while the player is on keys or a pad, a panel or dialog that came to the
  // front lights the button its FocusStart names. After a click nothing lights by itself.
  void frame(World& w);
  // The button (or text field) holding the focus, or null.
  GameObject* focused() const { return focus_.get(); }
  // The focusable elements a pointer could reach now, in reading order.
  static std::vector<GameObject*> focus_candidates(World& w);
  bool captured(int pointer) const { return captures_.count(pointer) != 0; }

  // The element that would take a pointer at `pos`, or null.
  static GameObject* hit_test(World& w, glm::vec2 pos);

 private:
  void press(World& w, GameObject& target, glm::vec2 pos);
  void drag(GameObject& target, glm::vec2 pos);
  void release(World& w, GameObject& target, glm::vec2 pos, bool inside);
  void set_focus(GameObject* target);
  // Moves the focus among `reachable` (what a key can reach now, in reading order) as an arrow
  // key would; `dir` is in canvas units (+y down). Each key works `reachable` out once and hands
  // it on: nothing between its looks changes what is shown.
  void navigate(World& w, const std::vector<GameObject*>& reachable, glm::vec2 dir);
  void focus_next(World& w, const std::vector<GameObject*>& reachable);
  // After a key: a focus that a newly opened panel hides is let go, or goes to the first button
  // of the panel the key brought to the front; when that panel goes, the focus comes back to
  // the button it hid (the one that opened it). A lone button (a prize's OK) is lit at once.
  // True when it lit a panel's first button for a panel new since the last one lit: that key
  // only shows where the focus starts, it neither moves it nor presses.
  bool refocus_after_key(World& w, const std::vector<GameObject*>& reachable);
  // The first button of the newest shown FocusStart (newer than `after`) a key could reach now,
  // with that FocusStart's object; `need` names the flag it must have set, or is null.
  struct Start {
    GameObject* button = nullptr;
    const GameObject* owner = nullptr;
  };
  static Start start_focus(const World& w, const std::vector<GameObject*>& reachable, uint64_t after,
                           bool FocusStart::*need);
  // Where the first arrow, Tab or Enter lands with nothing lit: the panel's first button, else
  // the first in reading order.
  static GameObject* first_of(const World& w, const std::vector<GameObject*>& reachable);
  std::map<int, Ref<GameObject>> captures_;
  Ref<GameObject> focus_;
  // Focused buttons that something shown over them took out of reach, oldest first.
  std::vector<Ref<GameObject>> hidden_focus_;
  // Buttons each held action pressed, released on key-up even if they were hidden meanwhile.
  std::map<std::string, std::vector<Ref<GameObject>>> held_actions_;
  bool keys_in_use_ = false;   // the last input was a key or pad button, not a pointer press
  uint64_t start_seen_ = 0;    // the newest panel whose first button was lit, by shown serial
};

}  // namespace sky
