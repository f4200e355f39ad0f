#pragma once
// A countdown clock display (mm:ss); it ends nothing and switches its text off at 00:01.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Text;

class Times_2 : public Behaviour {
 public:
  static constexpr const char* kClassName = "Times_2";
  static inline WorldInstance<Times_2> Instance;

  float totalTime = 10;
  Ref<Text> timer;

  // The clock text for `seconds` left; `switch_off` is set at 00:01.
  static std::string format(float seconds, bool& switch_off);

  static void bind(Binder<Times_2>& b);
  void on_start() override { Instance = this; }
  void on_update() override;
  void on_destroy() override;
};

}  // namespace sky
