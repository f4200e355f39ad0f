/*
 * Turns local moments into text and back with a locale's date and time patterns. The constructor
 * cuts both patterns into one token list, and format and parse walk that same list, so text is
 * read in the layout it was written in. The locale comes from the environment as a POSIX name,
 * which is turned into a tag and looked up in a small table; an unknown tag falls back to the
 * invariant patterns. Parsing is strict and returns nothing for text that does not fit.
 */
#include "engine/platform/locale_date_format.hpp"

#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/core/log.hpp"

namespace sky {
namespace {

// Views into string literals, so the table can be constexpr; find copies them into strings that
// the format owns.
struct KnownLocale {
  std::string_view tag, date, time;
};

// The short date and long time patterns each culture uses for its general date-time form.
constexpr std::array kKnownLocales{
    KnownLocale{"en-US", "M/d/yyyy", "h:mm:ss tt"},
    KnownLocale{"en-GB", "dd/MM/yyyy", "HH:mm:ss"},
    KnownLocale{"de-DE", "dd.MM.yyyy", "HH:mm:ss"},
    KnownLocale{"fr-FR", "dd/MM/yyyy", "HH:mm:ss"},
    KnownLocale{"es-ES", "dd/MM/yyyy", "H:mm:ss"},
    KnownLocale{"ja-JP", "yyyy/MM/dd", "H:mm:ss"},
};
constexpr std::string_view kInvariantDate = "MM/dd/yyyy";
constexpr std::string_view kInvariantTime = "HH:mm:ss";

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month indexes the table, so it must be 1 to 12. The caller tests that range first.
int days_in_month(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : kDays[m - 1];
}

// The width is a minimum: 5 at width 2 gives "05", while 12 at width 1 keeps both digits.
void append_number(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// Returns a view into the same text, so the result lives no longer than that text does.
std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

LocaleDateFormat::LocaleDateFormat(std::string name, std::string date_pattern, std::string time_pattern)
    : name_(std::move(name)), date_pattern_(std::move(date_pattern)), time_pattern_(std::move(time_pattern)) {
  // The joining space becomes a literal token, which parse matches with one or more blanks.
  tokens_ = tokenize(date_pattern_ + " " + time_pattern_);
}

LocaleDateFormat LocaleDateFormat::invariant() {
  return LocaleDateFormat(std::string(kInvariantName), std::string(kInvariantDate), std::string(kInvariantTime));
}

// The match is exact, letter case included, so tags must have the form that tag_from_posix_locale
// builds.
std::optional<LocaleDateFormat> LocaleDateFormat::find(std::string_view tag) {
  if (tag == kInvariantName) return invariant();
  for (const auto& k : kKnownLocales) {
    if (k.tag == tag) return LocaleDateFormat(std::string(k.tag), std::string(k.date), std::string(k.time));
  }
  return std::nullopt;
}

std::vector<std::string> LocaleDateFormat::known_tags() {
  std::vector<std::string> tags;
  for (const auto& k : kKnownLocales) tags.emplace_back(k.tag);
  tags.emplace_back(kInvariantName);
  return tags;
}

// "de_DE.UTF-8" is cut to "de_DE" and becomes "de-DE". The cut comes before the test for "C", so
// "C.UTF-8" also counts as invariant.
std::string LocaleDateFormat::tag_from_posix_locale(std::string_view posix) {
  // language[_territory][.codeset][@modifier]: only language and territory pick the patterns.
  const auto cut = posix.find_first_of(".@");
  if (cut != std::string_view::npos) posix = posix.substr(0, cut);
  if (posix.empty() || posix == "C" || posix == "POSIX") return std::string(kInvariantName);
  std::string tag;
  bool territory = false;
  for (char c : posix) {
    if (c == '_' || c == '-') {
      territory = true;
      tag += '-';
    } else {
      const auto u = static_cast<unsigned char>(c);
      // Lower case up to the first separator and upper case after it, which is how the table
      // spells its tags.
      tag += static_cast<char>(territory ? std::toupper(u) : std::tolower(u));
    }
  }
  return tag;
}

LocaleDateFormat LocaleDateFormat::from_environment() {
  return from_environment([](const char* name) -> const char* { return std::getenv(name); });
}

LocaleDateFormat LocaleDateFormat::from_environment(const EnvLookup& getenv_fn) {
  std::string posix;
  // The order is POSIX precedence for time formats. An empty variable counts as unset, so the next
  // one is tried.
  for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* v = getenv_fn(var);
    if (v != nullptr && *v != '\0') {
      posix = v;
      break;
    }
  }
  // With none of the three set, the empty name becomes the invariant tag, which find knows, so
  // nothing is logged.
  const std::string tag = tag_from_posix_locale(posix);
  if (auto known = find(tag)) return *known;
  Log::once("locale-unknown:" + tag, "no date patterns for locale \"" + posix + "\" (" + tag +
                                         "): saved moments use the invariant form MM/dd/yyyy HH:mm:ss");
  return invariant();
}

// Each run of one repeated character is a field whose length is its width: "M/d/yyyy" gives a
// month of width 1, a day of width 1 and a year of width 4, with "/" literals between them.
std::vector<LocaleDateFormat::Token> LocaleDateFormat::tokenize(std::string_view pattern) {
  std::vector<Token> out;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    Token t{Token::Kind::Literal, static_cast<int>(run), {}};
    switch (c) {
      case 'd': t.kind = Token::Kind::Day; break;
      case 'M': t.kind = Token::Kind::Month; break;
      case 'y': t.kind = Token::Kind::Year; break;
      case 'h': t.kind = Token::Kind::Hour12; break;
      case 'H': t.kind = Token::Kind::Hour24; break;
      case 'm': t.kind = Token::Kind::Minute; break;
      case 's': t.kind = Token::Kind::Second; break;
      case 't': t.kind = Token::Kind::Designator; break;
      default:
        t.literal.assign(pattern.substr(i, run));
        t.width = 0;
        // Adjacent literal runs join into one token, so parse sees a whole separator at once and
        // can tell whether it is entirely blank.
        if (!out.empty() && out.back().kind == Token::Kind::Literal) {
          out.back().literal += t.literal;
          i += run;
          continue;
        }
        break;
    }
    out.push_back(std::move(t));
    i += run;
  }
  return out;
}

std::string LocaleDateFormat::format(const LocalDateTime& t) const {
  std::string out;
  for (const auto& tok : tokens_) {
    switch (tok.kind) {
      case Token::Kind::Literal: out += tok.literal; break;
      case Token::Kind::Day: append_number(out, t.day, tok.width); break;
      case Token::Kind::Month: append_number(out, t.month, tok.width); break;
      case Token::Kind::Year: append_number(out, t.year, tok.width); break;
      // A 12-hour clock has no zero: hours 0 and 12 both print as 12, and 15 prints as 3.
      case Token::Kind::Hour12: append_number(out, t.hour % 12 == 0 ? 12 : t.hour % 12, tok.width); break;
      case Token::Kind::Hour24: append_number(out, t.hour, tok.width); break;
      case Token::Kind::Minute: append_number(out, t.minute, tok.width); break;
      case Token::Kind::Second: append_number(out, t.second, tok.width); break;
      case Token::Kind::Designator: out += t.hour < 12 ? "AM" : "PM"; break;
    }
  }
  return out;
}

std::optional<LocalDateTime> LocaleDateFormat::parse(std::string_view text) const {
  std::string_view s = trim(text);
  if (s.empty()) return std::nullopt;

  LocalDateTime t;
  // Stays -1 if the pattern has no hour field, which the final checks reject.
  int hour = -1;
  enum class Half { None, Am, Pm } half = Half::None;
  bool twelve_hour = false;

  // Reads 1..max_digits digits; a field may never be empty.
  auto read_number = [&s](int max_digits, int& value) {
    int n = 0;
    value = 0;
    // The digit limit also keeps value small, at most 9999 for a year, so it cannot overflow.
    while (n < max_digits && !s.empty() && is_digit(s.front())) {
      value = value * 10 + (s.front() - '0');
      s.remove_prefix(1);
      ++n;
    }
    // More digits than the field holds is junk, not a longer number.
    return n > 0 && (s.empty() || !is_digit(s.front()));
  };

  for (size_t i = 0; i < tokens_.size(); ++i) {
    const Token& tok = tokens_[i];
    switch (tok.kind) {
      case Token::Kind::Literal: {
        if (trim(tok.literal).empty()) {
          // A blank separator: one or more blanks. Before a designator it may be missing, as a
          // general parse accepts "3:05:09PM" and, in a 12-hour locale, "12/19/2024 15:05:09".
          size_t blanks = 0;
          while (!s.empty() && is_blank(s.front())) {
            s.remove_prefix(1);
            ++blanks;
          }
          const bool before_designator = i + 1 < tokens_.size() && tokens_[i + 1].kind == Token::Kind::Designator;
          if (blanks == 0 && !before_designator) return std::nullopt;
        } else {
          // substr stops at the end of the text, so input that is too short compares unequal
          // instead of being read past its end.
          if (s.substr(0, tok.literal.size()) != tok.literal) return std::nullopt;
          s.remove_prefix(tok.literal.size());
        }
        break;
      }
      case Token::Kind::Day:
        // Up to two digits whatever the token's width, so "5" and "05" both fit a "d" or a "dd"
        // field.
        if (!read_number(2, t.day)) return std::nullopt;
        break;
      case Token::Kind::Month:
        if (!read_number(2, t.month)) return std::nullopt;
        break;
      case Token::Kind::Year: {
        // Always four digits: a two-digit year would need a century window we never write.
        const std::string_view before = s;
        // The difference in length is the number of digits taken: "0999" passes and "999" does
        // not.
        if (!read_number(4, t.year) || before.size() - s.size() != 4) return std::nullopt;
        break;
      }
      case Token::Kind::Hour12:
        // Only noted here, because the allowed hour range depends on whether a designator follows
        // later in the text.
        twelve_hour = true;
        [[fallthrough]];
      case Token::Kind::Hour24:
        if (!read_number(2, hour)) return std::nullopt;
        break;
      case Token::Kind::Minute:
        if (!read_number(2, t.minute)) return std::nullopt;
        break;
      case Token::Kind::Second:
        if (!read_number(2, t.second)) return std::nullopt;
        break;
      case Token::Kind::Designator: {
        if (s.empty()) break;  // absent: the hour is read as 0-23
        if (s.size() < 2) return std::nullopt;
        // Upper-cased first, so "pm" and "Pm" are accepted as well as "PM".
        const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
        const char m = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (m != 'M' || (a != 'A' && a != 'P')) return std::nullopt;
        half = a == 'A' ? Half::Am : Half::Pm;
        s.remove_prefix(2);
        break;
      }
    }
  }
  if (!s.empty()) return std::nullopt;  // trailing junk

  // The day's limit needs the month and the year, which may come after it in the text, so ranges
  // wait until all fields are read. "29/02/2024" passes and "29/02/2023" does not.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > days_in_month(t.year, t.month)) {
    return std::nullopt;
  }
  if (t.minute > 59 || t.second > 59 || hour < 0) return std::nullopt;
  if (twelve_hour && half != Half::None) {
    if (hour < 1 || hour > 12) return std::nullopt;  // "13 PM", "0 AM"
    // The remainder turns 12 into 0 before the half is added: 12 AM gives 0, 12 PM gives 12 and 3
    // PM gives 15.
    t.hour = hour % 12 + (half == Half::Pm ? 12 : 0);
  } else {
    // Reached by 24-hour patterns and by 12-hour ones whose text had no designator, so there 15 is
    // a valid hour.
    if (hour > 23) return std::nullopt;
    t.hour = hour;
  }
  return t;
}

}  // namespace sky
