#pragma once
// The eleven on-screen controls a player can move, each with a drag handler (on the layout
// screen: follows the finger and stores the place) and a drop handler (in play: puts the control
// at the stored place). Both apply the stored place when they start and every frame.
//
// X(Name, number): the control's name in its keys ("Fire" -> "FireX") and the n of
// "Customized" + n.
#include <array>

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/drag_handler.hpp"
#include "game/aircraft/layout/saved_control_place.hpp"

#define SKY_LAYOUT_CONTROLS(X) \
  X(Fire, 1)                   \
  X(Zoom, 2)                   \
  X(GunChange, 3)              \
  X(GunPickup, 4)              \
  X(GunDrop, 5)                \
  X(Jump, 6)                   \
  X(Movement, 7)               \
  X(Reload, 8)                 \
  X(Run, 9)                    \
  X(Crouch, 10)                \
  X(Gernade, 11)

namespace sky {

// `C` names one control: `name`, `number`, and the handler class names `drag` and `drop`.
template <class C>
class ControlDrag : public DragHandler {
 public:
  static constexpr const char* kClassName = C::drag;
  Ref<GameObject> control;  // bound under the control's name ("Fire")
  std::array<float, 3> ButtonPosition{0, 0, 0};

  static void bind(Binder<ControlDrag>& b) {
    b.op("SetKey", &ControlDrag::SetKey);
    b.op("OnDrag", &ControlDrag::OnDrag);
    b.field(C::name, &ControlDrag::control);
    b.field("ButtonPosition", &ControlDrag::ButtonPosition);
  }

  void SetKey() { place_.apply(world().store(), control.get(), ButtonPosition); }

  // One movement of a finger dragging this handler's object, in canvas units: the object goes
  // under the finger (kept on the screen) and the control's place is stored.
  void OnDrag(float x, float y) {
    SavedControlPlace::place_inside(game_object(), {x, y});
    place_.save(world().store(), control.get(), ButtonPosition);
  }

  void on_start() override { SetKey(); }
  void on_update() override { SetKey(); }
  void on_drag(glm::vec2 p) override { OnDrag(p.x, p.y); }

 private:
  SavedControlPlace place_{C::name, C::number};
};

template <class C>
class ControlDrop : public Behaviour {
 public:
  static constexpr const char* kClassName = C::drop;
  Ref<GameObject> control;
  std::array<float, 3> ButtonPosition{0, 0, 0};

  static void bind(Binder<ControlDrop>& b) {
    b.op("GetKey", &ControlDrop::GetKey);
    b.field(C::name, &ControlDrop::control);
    b.field("ButtonPosition", &ControlDrop::ButtonPosition);
  }

  // The flag is written to the log the first time it is found, not every frame.
  void GetKey() {
    if (place_.apply(world().store(), control.get(), ButtonPosition)) Log::once(C::drop, place_.flag(world().store()), LogLevel::Info);
  }

  void on_start() override { GetKey(); }
  void on_update() override { GetKey(); }

 private:
  SavedControlPlace place_{C::name, C::number};
};

namespace layout_controls {
#define SKY_LAYOUT_CONTROL(Name, Number)                  \
  struct Name {                                           \
    static constexpr const char name[] = #Name;           \
    static constexpr const char drag[] = #Name "_Drag";   \
    static constexpr const char drop[] = #Name "_Drop";   \
    static constexpr int number = Number;                 \
  };
SKY_LAYOUT_CONTROLS(SKY_LAYOUT_CONTROL)
#undef SKY_LAYOUT_CONTROL
}  // namespace layout_controls

#define SKY_LAYOUT_HANDLERS(Name, Number)                   \
  using Name##_Drag = ControlDrag<layout_controls::Name>;   \
  using Name##_Drop = ControlDrop<layout_controls::Name>;
SKY_LAYOUT_CONTROLS(SKY_LAYOUT_HANDLERS)
#undef SKY_LAYOUT_HANDLERS

// Removes every stored control place (the layout screen's reset); the handlers then put their
// controls back where the scene placed them.
void forget_control_layout(PreferenceStore& store);

}  // namespace sky
