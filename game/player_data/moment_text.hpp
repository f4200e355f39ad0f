#pragma once
// How the reward countdowns keep moments in the preference store: as text in the device
// locale's general date-time form, read back with the same locale's rules. Bound once at
// start-up to the store, the local clock and the locale; both date utility classes go through it.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/local_clock.hpp"
#include "engine/platform/locale_date_format.hpp"

namespace sky {

class PreferenceStore;
struct PlatformServices;

class MomentText {
 public:
  // The next possible claim, shared by the daily reward and the free-spin countdown.
  static constexpr const char* kSavedDateKey = "SavedDate";
  // The last automatic free-spin grant.
  static constexpr const char* kLastRewardTimeKey = "LastRewardTime";

  // A null locale means the one the environment names (LC_ALL, LC_TIME, LANG).
  static void bind(PreferenceStore* store, LocalClock* clock, const LocaleDateFormat* locale = nullptr);
  static void bind(const PlatformServices& services);
  static void unbind();

  static LocalDateTime now();
  static const LocaleDateFormat& locale();
  static std::string format(const LocalDateTime& t);
  static std::optional<LocalDateTime> parse(std::string_view text);

  // Writes the text form under `key`; the store is not flushed.
  static void write(const std::string& key, const LocalDateTime& t);
  // The moment under `key`; none for absent or empty text, or text that does not parse (logged).
  static std::optional<LocalDateTime> read(const std::string& key);
  // The moment under `key`, or now where `read` has none: a countdown left claimable instead of
  // stuck, and the next claim rewrites it.
  static LocalDateTime read_or_now(const std::string& key) { return read(key).value_or(now()); }

  static void save_last_reward_time() { write(kLastRewardTimeKey, now()); }
  static LocalDateTime last_reward_time() { return read_or_now(kLastRewardTimeKey); }
  static std::optional<LocalDateTime> saved_last_reward_time() { return read(kLastRewardTimeKey); }
};

// Time left until `stored`: zero or less means a claim is possible now.
inline std::chrono::seconds remaining_seconds(const LocalDateTime& stored, const LocalDateTime& now) {
  return std::chrono::seconds(seconds_between(stored, now));
}

}  // namespace sky
