#pragma once
// The screen where the player drags the on-screen controls to new places: opened over the panel
// it came from, closed back to it, and able to put every control back where it started.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class ControlLayoutScreen : public Behaviour {
 public:
  static constexpr const char* kClassName = "ControlLayoutScreen";
  Ref<GameObject> screen;    // the layout screen itself
  Ref<GameObject> returnTo;  // the panel it was opened from
  std::string returnScene;   // or, as a scene of its own, the scene it goes back to

  static void bind(Binder<ControlLayoutScreen>& b);
  void Open();
  void Close();
  void ResetLayout();
};

}  // namespace sky
