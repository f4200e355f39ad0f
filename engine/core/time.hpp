#pragma once
// Game time as behaviours see it. Scaled time stops while the time scale is 0 (a paused level);
// real time never stops. Inside a physics step `delta_time` is the fixed step.
namespace sky {

class Time {
 public:
  static constexpr double kFixedStep = 0.02;
  // A long hitch (a loading stall, a debugger) advances the game at most this much in one frame.
  static constexpr double kMaxFrameStep = 1.0 / 3.0;

  float time_scale() const { return static_cast<float>(time_scale_); }
  void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }

  float delta_time() const { return static_cast<float>(in_fixed_step_ ? kFixedStep * time_scale_ : delta_); }
  // This frame's scaled step at full precision (the physics accumulator sums these).
  double scaled_frame_step() const { return delta_; }
  float unscaled_delta_time() const { return static_cast<float>(unscaled_delta_); }
  float fixed_delta_time() const { return static_cast<float>(kFixedStep); }
  double time() const { return time_; }
  double real_time_since_startup() const { return real_time_; }

  // Called by the world once per frame, before anything runs.
  void begin_frame(double real_dt) {
    unscaled_delta_ = real_dt;
    real_time_ += real_dt;
    const double step = real_dt < kMaxFrameStep ? real_dt : kMaxFrameStep;
    delta_ = step * time_scale_;
    time_ += delta_;
  }
  void set_in_fixed_step(bool on) { in_fixed_step_ = on; }

 private:
  double time_scale_ = 1.0;
  double delta_ = 0, unscaled_delta_ = 0, time_ = 0, real_time_ = 0;
  bool in_fixed_step_ = false;
};

}  // namespace sky
