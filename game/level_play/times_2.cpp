#include "game/level_play/times_2.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace sky {


void Times_2::bind(Binder<Times_2>& b) {
  b.field("totalTime", &Times_2::totalTime);
  b.field("timer", &Times_2::timer);
}

void Times_2::on_destroy() {
  if (Instance == this) Instance = nullptr;
}

namespace {
// Two digits at least, a leading minus for negatives (as the "00" number format writes them).
std::string two_digits(long v) {
  const long a = std::labs(v);
  std::string s = (a < 10 ? "0" : "") + std::to_string(a);
  return v < 0 ? "-" + s : s;
}
}  // namespace

std::string Times_2::format(float seconds, bool& switch_off) {
  long minutes = static_cast<long>(std::floor(seconds / 60.0f));
  // Remainder keeps the sign of the dividend; halves round to the even number.
  long secs = static_cast<long>(std::nearbyint(std::fmod(seconds, 60.0f)));
  if (secs == 60) {
    secs = 0;
    minutes += 1;
  }
  switch_off = minutes == 0 && secs == 1;
  return two_digits(minutes) + ":" + two_digits(secs);
}

void Times_2::on_update() {
  totalTime -= time().delta_time();
  bool off = false;
  const std::string text = format(totalTime, off);
  if (!timer) return;
  timer->text = text;
  if (off) timer->set_enabled(false);
}

}  // namespace sky
