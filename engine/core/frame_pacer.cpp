#include "engine/core/frame_pacer.hpp"

#include <thread>

namespace sky {

double FramePacer::frame_interval(const Inputs& in) {
  if (in.command_line_cap) return *in.command_line_cap > 0 ? 1.0 / *in.command_line_cap : 0.0;
  if (in.game_cap > 0) return 1.0 / in.game_cap;
  if (in.vsync) return 0.0;
  return 1.0 / (in.refresh_hz > 0 ? in.refresh_hz : 60);
}

FramePacer::Clock::time_point FramePacer::next_deadline(Clock::time_point now) {
  if (interval_ <= 0) {
    deadline_.reset();
    return now;
  }
  const auto step = std::chrono::round<Clock::duration>(std::chrono::duration<double>(interval_));
  if (!deadline_) deadline_ = now;
  *deadline_ += step;
  // A frame that overran its turn goes on at once, and the rhythm starts again from it: no wait
  // on top of a slow frame, and no burst of short frames to catch up after a stall.
  if (*deadline_ < now) *deadline_ = now;
  return *deadline_;
}

void FramePacer::wait() {
  const auto now = Clock::now();
  const auto until = next_deadline(now);
  if (until > now) std::this_thread::sleep_until(until);
}

}  // namespace sky
