#pragma once
// A full-screen panel of a canvas (a menu's home, its hangar, a list). Of the shown panels of one
// canvas only the one shown last is drawn and takes pointers and keys; the others stay shown but
// covered under it until it goes. Anything that is not a panel (a dialog, a cover) draws over
// the top panel in hierarchy order as before.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class World;

class UiPanel : public Behaviour {
 public:
  static constexpr const char* kClassName = "UiPanel";
  // The camera that draws the 3D view behind this panel. Of the shown panels that name one, the
  // one shown last decides, whatever the camera's own active flag says: the switches a menu
  // makes to its cameras stay as they are, and the player sees the view of the panel in front.
  Ref<GameObject> view;

  // The shown panels of a world: the one shown last on each canvas, and those it covers (every
  // other shown panel of that canvas but the ones it lies inside).
  struct Stack {
    std::vector<const GameObject*> tops, covered;
    std::vector<const UiPanel*> shown;  // every shown panel, in object order
  };
  // Worked out once until the hierarchy changes, and shared: the camera, the sound, the UI
  // drawing and the focus all ask it every frame. Valid until the hierarchy next changes.
  static const Stack& stack(const World& w);
  static const std::vector<const GameObject*>& covered(const World& w) { return stack(w).covered; }
  // True when `o` or one of its parents is in `covered`.
  static bool under(const GameObject& o, const std::vector<const GameObject*>& covered);
  // Key shortcuts: what lies in no shown panel, or whose nearest shown panel is a top one (the
  // pause panel's resume key stays silent while the briefing opened over it is up).
  static bool hears_keys(const GameObject& o, const Stack& s);
  // Inside a shown panel that is not covered: the keys move a focus there even on a canvas
  // without keyboard navigation (the flight HUD's pause and result panels).
  static bool in_open_panel(const GameObject& o, const Stack& s);
  // The camera object the panels bring, or null when no shown panel names one.
  static GameObject* view_in_front(const World& w);
};

}  // namespace sky
