/*
 * Turns two held-button flags into a new forward speed for the current flight model on each
 * update. The button operations only set and clear the flags; the update reads them, writes the
 * eased speed back into the model, then derives the speed lines and the label from that same
 * value.
 */
#include "game/aircraft/race_manager.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/aircraft/flight_model.hpp"

namespace sky {

void raceManager::bind(Binder<raceManager>& b) {
  b.op("clickIncreaseButton", &raceManager::clickIncreaseButton);
  b.op("UNclickIncreaseButton", &raceManager::UNclickIncreaseButton);
  b.op("clickDecreaseButton", &raceManager::clickDecreaseButton);
  b.op("UNclickDecreaseButton", &raceManager::UNclickDecreaseButton);
  b.field("increaseSpeed", &raceManager::increaseSpeed);
  b.field("decreaseSpeed", &raceManager::decreaseSpeed);
  b.field("speedLines", &raceManager::speedLines);
  b.field("speedText", &raceManager::speedText);
}

// Closes a clamped fraction of the gap, so a long frame lands on the target, not past it. From 40
// with increase held, t = 0.1 gives 40 + 45 * 0.1 = 44.5. With both flags set the speed stays put.
float raceManager::eased_speed(float s, bool increase, bool decrease, float t) {
  auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  if (increase && !decrease) return s + (85 - s) * clamp01(t);
  if (!increase && !decrease) return s + (40 - s) * clamp01(t * 5);
  if (decrease && !increase) return s + (20 - s) * clamp01(t * 5);
  return s;
}

std::string raceManager::speed_label(float speed) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "Speed : %.0f", static_cast<double>(speed));
  return buf;
}

void raceManager::on_update() {
  FlightModel* f = FlightModel::current;
  if (!f) return;
  f->ForwardSpeed = eased_speed(f->ForwardSpeed, increaseSpeed, decreaseSpeed, time().delta_time());
  if (GameObject* lines = speedLines.get()) lines->set_active(f->ForwardSpeed >= 45);
  if (Text* t = speedText.get()) t->text = speed_label(f->ForwardSpeed);
}

}  // namespace sky
