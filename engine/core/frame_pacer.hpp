#pragma once
// Keeps the window's frames from coming faster than the display can show them when the buffer
// swap does not wait for the display (vsync refused, as on a virtual X server): without it the
// loop spins, drawing frames nobody sees and heating the machine.
#include <chrono>
#include <optional>

namespace sky {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  struct Inputs {
    std::optional<int> command_line_cap;  // --frame-cap: N per second, 0 for no cap at all
    int game_cap = -1;                    // the game's own target frame rate; <= 0 for none
    int refresh_hz = 0;                   // the display's refresh rate; 0 when unknown
    bool vsync = false;                   // whether the swap already waits for the display
  };
  // Seconds between frames; 0 means no waiting. The command line wins; then the game's own cap;
  // then, when the swap does not wait, the display's refresh rate (60 when it is unknown).
  static double frame_interval(const Inputs& in);

  explicit FramePacer(double interval_seconds = 0) : interval_(interval_seconds) {}
  void set_interval(double seconds) { interval_ = seconds; }
  double interval() const { return interval_; }

  // The moment the frame that ended at `now` should be followed by the next one. Deadlines keep
  // a steady rhythm (a frame that ends a little late in its turn does not delay the next); a
  // frame that overran its turn is followed at once, and the rhythm starts again from there.
  Clock::time_point next_deadline(Clock::time_point now);
  // Sleeps until next_deadline(now()).
  void wait();

 private:
  double interval_ = 0;
  std::optional<Clock::time_point> deadline_;
};

}  // namespace sky
