#pragma once
// A tutorial hint that takes itself away: `timew8` seconds (game time) after it is shown, its
// picture and its parent are hidden.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class textscript : public Behaviour {
 public:
  static constexpr const char* kClassName = "textscript";
  Ref<GameObject> txtimage, parent;
  float timew8 = 3;

  static void bind(Binder<textscript>& b);
  void on_enable() override;

 private:
  Routine hideLater();
};

}  // namespace sky
