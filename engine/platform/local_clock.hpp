#pragma once
// The device's local wall clock: the real local time plus an offset that tests and scenarios
// move ("clock +24h"). Scripts may also stop it at a moment, so that countdown texts read the
// same on every run. Moments carry no time zone.
#include <chrono>
#include <cstdint>
#include <optional>

namespace sky {

// A local wall-clock moment, to the second (sub-second parts are kept for ordering only).
struct LocalDateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  auto operator<=>(const LocalDateTime&) const = default;
};

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual LocalDateTime now() const;
  void advance(std::chrono::seconds by) { offset_ += by; }
  void set_offset(std::chrono::seconds offset) { offset_ = offset; }
  std::chrono::seconds offset() const { return offset_; }

  // Stops the clock at what it reads now; moves and `set_moment` still change it.
  void freeze();
  // Makes the clock read `t` now: held there while frozen, running on from it otherwise.
  void set_moment(const LocalDateTime& t);
  // Lets a frozen clock run again from the moment it shows.
  void run();
  bool frozen() const { return frozen_.has_value(); }

 protected:
  // The real local time, without the offset.
  virtual LocalDateTime wall_now() const;

  std::chrono::seconds offset_{0};
  std::optional<LocalDateTime> frozen_;
};

// Calendar arithmetic on local moments (no time zone, no leap seconds).
int64_t to_seconds_since_epoch(const LocalDateTime& t);
LocalDateTime from_seconds_since_epoch(int64_t s);
LocalDateTime add_seconds(const LocalDateTime& t, int64_t s);
// Signed span a - b in seconds.
int64_t seconds_between(const LocalDateTime& a, const LocalDateTime& b);

}  // namespace sky
