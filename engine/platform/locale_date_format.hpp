#pragma once
// The general date-and-time form of a locale ("12/19/2024 3:05:09 PM" in en-US): its short date
// pattern, one space, its long time pattern. Moments are stored in the preference store in this
// form, so reading must use the same rules as writing; the locale comes from the environment.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/local_clock.hpp"

namespace sky {

class LocaleDateFormat {
 public:
  // The culture-neutral form, used for "C", "POSIX", an unset locale and locales we do not know.
  static constexpr std::string_view kInvariantName = "invariant";

  // Patterns use the usual custom date-time letters: d dd M MM yyyy h hh H HH mm ss tt; any
  // other character is a literal separator.
  LocaleDateFormat(std::string name, std::string date_pattern, std::string time_pattern);

  static LocaleDateFormat invariant();
  // A known locale by its tag ("de-DE"); nothing for a tag we have no patterns for.
  static std::optional<LocaleDateFormat> find(std::string_view tag);
  // Tags with built-in patterns, for diagnostics and tests.
  static std::vector<std::string> known_tags();

  // "de_DE.UTF-8" or "de_DE@euro" -> "de-DE"; "C", "POSIX" and "" -> "invariant".
  static std::string tag_from_posix_locale(std::string_view posix);

  // The locale that governs dates: the first non-empty of LC_ALL, LC_TIME, LANG (the POSIX
  // precedence). A locale without patterns falls back to the invariant form and says so once.
  using EnvLookup = std::function<const char*(const char*)>;
  static LocaleDateFormat from_environment();
  static LocaleDateFormat from_environment(const EnvLookup& getenv_fn);

  const std::string& name() const { return name_; }
  std::string pattern() const { return date_pattern_ + " " + time_pattern_; }

  std::string format(const LocalDateTime& t) const;
  // Reads text in this locale's general form. Tolerant as a general parse is for its own output:
  // one- or two-digit day, month, hour, minute and second, AM/PM in any case, the designator
  // optional (then the hour is 0-23), surrounding and repeated blanks. Rejects anything else:
  // junk, missing fields, impossible dates and times (30 February, hour 25, 13 PM), trailing text.
  std::optional<LocalDateTime> parse(std::string_view text) const;

 private:
  struct Token {
    enum class Kind { Literal, Day, Month, Year, Hour12, Hour24, Minute, Second, Designator } kind;
    int width = 0;            // digits written (1 = no padding)
    std::string literal;      // Literal only
  };
  static std::vector<Token> tokenize(std::string_view pattern);

  std::string name_;
  std::string date_pattern_;
  std::string time_pattern_;
  std::vector<Token> tokens_;  // date tokens, one blank literal, time tokens
};

}  // namespace sky
