/*
 * Converts calendar moments to seconds since 1970 and back, and builds a movable, stoppable clock
 * on that arithmetic. A reading starts from the frozen moment if there is one, otherwise from the
 * system's local time, and then has the offset added. Freezing, setting and restarting rewrite
 * those two fields together, so the next reading carries on smoothly or lands on the requested
 * moment.
 */
#include "engine/platform/local_clock.hpp"

#include <ctime>

namespace sky {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-day algorithm): exact
// for every year, negative ones included, with no table and no time-zone database.
int64_t days_from_civil(int64_t y, int m, int d) {
  // Years are counted from March, so the leap day comes last and one formula covers the month
  // lengths. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
  // 135080 - 719468 gives 0.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;                                        // [0, 399]
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;      // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;               // [0, 146096]
  return era * 146097 + doe - 719468;
}

void civil_from_days(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// Rounds towards minus infinity where plain division truncates: -1 over 86400 gives -1, not 0, so
// the second before the epoch lands on day -1 with 86399 seconds left, 23:59:59.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

LocalDateTime LocalClock::now() const { return add_seconds(frozen_ ? *frozen_ : wall_now(), offset_.count()); }

void LocalClock::freeze() {
  frozen_ = now();
  // The held moment already includes the offset; leaving it set would count it twice.
  offset_ = std::chrono::seconds(0);
}

void LocalClock::set_moment(const LocalDateTime& t) {
  if (frozen_) {
    frozen_ = t;
    offset_ = std::chrono::seconds(0);
  } else {
    offset_ = std::chrono::seconds(seconds_between(t, wall_now()));
  }
}

void LocalClock::run() {
  if (!frozen_) return;
  // Must be read before the reset, because now() starts from frozen_ while it is set.
  const LocalDateTime shown = now();
  frozen_.reset();
  offset_ = std::chrono::seconds(seconds_between(shown, wall_now()));
}

LocalDateTime LocalClock::wall_now() const {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) {
    // Without a usable local time the wall clock is all we have; UTC keeps the countdowns moving.
    gmtime_r(&t, &tm);
  }
  const LocalDateTime local{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                            // tm_sec can be 60 during a leap second; moments have no room for it.
                            tm.tm_sec > 59 ? 59 : tm.tm_sec};
  return local;
}

int64_t to_seconds_since_epoch(const LocalDateTime& t) {
  return days_from_civil(t.year, t.month, t.day) * 86400 + int64_t{t.hour} * 3600 + int64_t{t.minute} * 60 + t.second;
}

LocalDateTime from_seconds_since_epoch(int64_t s) {
  const int64_t days = floor_div(s, 86400);
  const int64_t rest = s - days * 86400;
  LocalDateTime t;
  civil_from_days(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

LocalDateTime add_seconds(const LocalDateTime& t, int64_t s) {
  return from_seconds_since_epoch(to_seconds_since_epoch(t) + s);
}

int64_t seconds_between(const LocalDateTime& a, const LocalDateTime& b) {
  return to_seconds_since_epoch(a) - to_seconds_since_epoch(b);
}

}  // namespace sky
