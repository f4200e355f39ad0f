#pragma once
// What a pointer or a key can reach in the UI: the enabled canvases topmost first, each with its
// elements in draw order, the panels a later one covers left out. The order is worked out once
// until the hierarchy changes and shared by every hit test and focus look until then; where each
// element lies, and whether it takes a pointer or blocks one, is read live at each test, so a
// panel that slides in or a cover that fades up counts at once.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace sky {

class Canvas;
class GameObject;
class World;

class UiReach {
 public:
  static const UiReach& of(const World& w);

  // The element that would take a pointer at `pos`, or null.
  GameObject* hit(glm::vec2 pos) const;
  // The focusable elements a pointer could reach now, in reading order.
  std::vector<GameObject*> focus_candidates() const;

  // A button that takes presses and the focus, a text field, or a slider the player sets.
  static bool focusable(GameObject& o);

 private:
  struct Layer {
    Canvas* canvas;
    std::vector<GameObject*> drawn;  // in draw order, the canvas's own object first
    int sorted_at;                   // the canvas's sorting order when the layers were sorted
  };
  void build(const World& w);
  // Topmost first: higher sorting order, then later canvases of the same order. A canvas's order
  // can change with no change to the hierarchy (a level raising its HUD): it is looked at each
  // time and the layers sorted again when it moved.
  void sort_layers();

  const World* world_ = nullptr;
  bool built_ = false;
  uint64_t version_ = 0;
  std::vector<Layer> layers_;
};

}  // namespace sky
