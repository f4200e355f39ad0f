#include "game/aircraft/layout/touch_counter.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace sky {

void TouchCounter::bind(Binder<TouchCounter>& b) {
  b.field("TouchCount", &TouchCounter::TouchCount);
  b.field("TapCount", &TouchCounter::TapCount);
  b.field("OnoFF", &TouchCounter::OnoFF);
  b.field("Button", &TouchCounter::Button);
  b.field("tapCount", &TouchCounter::tapCount);
  b.field("OnOffButton", &TouchCounter::OnOffButton);
}

// The button a double tap brought up goes again in the next frame's update.
void TouchCounter::on_update() {
  if (TouchCount) TouchCount->text = std::to_string(world().input().touch_count());
  if (TapCount) TapCount->text = std::to_string(tapCount);
  if (OnoFF) OnoFF->text = std::to_string(OnOffButton);
  if (OnOffButton == 4) {
    OnOffButton = 2;
    tapCount = 0;
    if (Button) Button->set_active(false);
  }
}

// Each tap is forgotten 0.5 s after it ended; two within that time bring the button up.
void TouchCounter::on_late_update() {
  const auto& touches = world().input().touches();
  if (!touches.empty() && touches[0].phase == TouchPhase::Ended) {
    ++tapCount;
    start_routine(resetTap());
  }
  if (tapCount == 2 && OnOffButton == 2) {
    OnOffButton = 4;
    tapCount = 0;
    if (Button) Button->set_active(true);
  }
}

Routine TouchCounter::resetTap() {
  co_await WaitSeconds(kTapSeconds);
  tapCount = 0;
}

}  // namespace sky
