#pragma once
// Speed lines switched by the slider it sits on: shown from 50 up.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/ui/slider.hpp"

namespace sky {

class managelines : public Behaviour {
 public:
  static constexpr const char* kClassName = "managelines";
  Ref<GameObject> speedLines;

  void mylines() {
    Slider* s = game_object().get<Slider>();
    if (!s || !speedLines) return;
    speedLines->set_active(s->value() >= 50);
  }
  static void bind(Binder<managelines>& b) {
    b.op("mylines", &managelines::mylines);
    b.field("speedLines", &managelines::speedLines);
  }
};

}  // namespace sky
