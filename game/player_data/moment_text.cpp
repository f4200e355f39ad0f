/*
 * Holds one process-wide binding of store, clock and locale, and passes each save and load of a
 * moment through it. Writing and reading share the bound locale, so text saved under one locale
 * may not parse under another. Without a store, writes are dropped and reads give none; a missing
 * clock or locale gets a default at first use.
 */
#include "game/player_data/moment_text.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/store/preference_store.hpp"

namespace sky {
namespace {

// The store and clock are borrowed, so they must outlive the binding or be released by unbind()
// first; the locale is a copy.
struct Binding {
  PreferenceStore* store = nullptr;
  LocalClock* clock = nullptr;
  std::optional<LocaleDateFormat> locale;
};
Binding& binding() {
  static Binding b;
  return b;
}
LocalClock& fallback_clock() {
  static LocalClock c;
  return c;
}

}  // namespace

void MomentText::bind(PreferenceStore* store, LocalClock* clock, const LocaleDateFormat* locale) {
  auto& b = binding();
  b.store = store;
  b.clock = clock;
  b.locale = locale ? *locale : LocaleDateFormat::from_environment();
}

void MomentText::bind(const PlatformServices& services) { bind(services.store, services.clock, services.locale); }

void MomentText::unbind() { binding() = Binding{}; }

LocalDateTime MomentText::now() {
  auto& b = binding();
  return (b.clock ? *b.clock : fallback_clock()).now();
}

// The reference points into the binding, so it must not be held across bind() or unbind().
const LocaleDateFormat& MomentText::locale() {
  auto& b = binding();
  if (!b.locale) b.locale = LocaleDateFormat::from_environment();
  return *b.locale;
}

std::string MomentText::format(const LocalDateTime& t) { return locale().format(t); }

std::optional<LocalDateTime> MomentText::parse(std::string_view text) { return locale().parse(text); }

void MomentText::write(const std::string& key, const LocalDateTime& t) {
  PreferenceStore* store = binding().store;
  if (store == nullptr) {
    Log::once("moment-unbound-write", "saved moments have no preference store bound: \"" + key + "\" not written");
    return;
  }
  store->set_string(key, format(t));
}

std::optional<LocalDateTime> MomentText::read(const std::string& key) {
  PreferenceStore* store = binding().store;
  if (store == nullptr) {
    Log::once("moment-unbound-read", "saved moments have no preference store bound: \"" + key + "\" reads as now");
    return std::nullopt;
  }
  // Absent or empty text is an ordinary state and stays silent; only text that fails to parse is
  // logged.
  if (!store->has_key(key)) return std::nullopt;
  const std::string text = store->get_string(key);
  if (text.empty()) return std::nullopt;
  if (auto t = parse(text)) return t;
  const LocaleDateFormat& loc = locale();
  Log::once("moment-unparsable:" + key + "=" + text,
            "saved moment \"" + key + "\" holds \"" + text + "\", which is not a " + loc.name() + " date and time (" +
                loc.pattern() + "): treating it as absent, so it reads as now",
            LogLevel::Warning);
  return std::nullopt;
}

}  // namespace sky
