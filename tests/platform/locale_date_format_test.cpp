/*
 * Checks the date and time text of each supported locale in both directions, and how a locale is
 * picked from environment variables. Formatting is strict, with one exact text per moment, while
 * parsing accepts some looser spellings but refuses anything incomplete or out of range. Text
 * carries no mark of the locale that wrote it, so reading it with another one may give a different
 * moment or none. Locale selection goes through a lookup function passed in by the test, so the
 * real environment plays no part.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/locale_date_format.hpp"

namespace sky {
namespace {

// An unknown tag records a failure here and the test goes on with the invariant form, which avoids
// reading an empty optional.
LocaleDateFormat locale(const std::string& tag) {
  auto f = LocaleDateFormat::find(tag);
  EXPECT_TRUE(f.has_value()) << tag;
  return f.value_or(LocaleDateFormat::invariant());
}

struct FormatCase {
  std::string tag;
  LocalDateTime moment;
  std::string text;
};

// The rows pin where the locales differ: en-US pads neither date nor hour and writes midnight and
// noon as 12 AM and 12 PM, es-ES pads the date but not the hour (0:07:03), ja-JP puts the year
// first, and the invariant form pads the year to four digits.
const std::vector<FormatCase> kFormatCases = {
    {"en-US", {2024, 12, 19, 15, 5, 9}, "12/19/2024 3:05:09 PM"},
    {"en-US", {2024, 1, 5, 0, 7, 3}, "1/5/2024 12:07:03 AM"},
    {"en-US", {2024, 7, 4, 12, 0, 0}, "7/4/2024 12:00:00 PM"},
    {"en-US", {2024, 7, 4, 11, 59, 59}, "7/4/2024 11:59:59 AM"},
    {"en-GB", {2024, 12, 19, 15, 5, 9}, "19/12/2024 15:05:09"},
    {"en-GB", {2024, 1, 5, 0, 7, 3}, "05/01/2024 00:07:03"},
    {"de-DE", {2024, 12, 19, 15, 5, 9}, "19.12.2024 15:05:09"},
    {"de-DE", {2024, 2, 29, 9, 0, 0}, "29.02.2024 09:00:00"},
    {"fr-FR", {2024, 12, 19, 15, 5, 9}, "19/12/2024 15:05:09"},
    {"es-ES", {2024, 1, 5, 0, 7, 3}, "05/01/2024 0:07:03"},
    {"ja-JP", {2024, 1, 5, 15, 5, 9}, "2024/01/05 15:05:09"},
    {"invariant", {2024, 12, 19, 15, 5, 9}, "12/19/2024 15:05:09"},
    {"invariant", {1, 1, 1, 0, 0, 0}, "01/01/0001 00:00:00"},
};

TEST(LocaleDateFormat, WritesEachLocalesGeneralFormAndReadsItBack) {
  for (const auto& c : kFormatCases) {
    const auto f = locale(c.tag);
    EXPECT_EQ(f.format(c.moment), c.text) << c.tag;
    const auto back = f.parse(c.text);
    ASSERT_TRUE(back.has_value()) << c.tag << " " << c.text;
    EXPECT_EQ(*back, c.moment) << c.tag << " " << c.text;
  }
}

TEST(LocaleDateFormat, RoundTripsEveryHourOfADayInEveryKnownLocale) {
  for (const auto& tag : LocaleDateFormat::known_tags()) {
    const auto f = locale(tag);
    for (int h = 0; h < 24; ++h) {
      // Month 3 and day 9 are both valid in either position, so a locale that mixed up their order
      // when reading would return 3 September instead of failing. In en-US, hours 0 and 12 both
      // print as 12 and differ only in the designator.
      const LocalDateTime t{2031, 3, 9, h, 59, 1};
      EXPECT_EQ(f.parse(f.format(t)), t) << tag << " " << f.format(t);
    }
  }
}

TEST(LocaleDateFormat, ReadsTheLooserFormsAGeneralParseAccepts) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en-US", "12/19/2024 3:05:09 pm"},
      {"en-US", "12/19/2024 03:05:09 PM"},
      {"en-US", "12/19/2024 3:05:09PM"},
      {"en-US", "  12/19/2024   3:05:09 Pm  "},
      {"en-US", "12/19/2024 15:05:09"},  // no designator: a 24-hour reading
      {"de-DE", "19.12.2024 15:5:9"},
      {"en-GB", "19/12/2024 15:05:09"},
      {"invariant", "12/19/2024 15:05:09"},
  };
  const LocalDateTime expected{2024, 12, 19, 15, 5, 9};
  for (const auto& [tag, text] : cases) EXPECT_EQ(locale(tag).parse(text), expected) << tag << " \"" << text << "\"";
  // With a designator, hour 12 AM is hour 0 of the day, whatever the case of its letters.
  EXPECT_EQ(locale("en-US").parse("1/5/2024 12:07:03 am"), (LocalDateTime{2024, 1, 5, 0, 7, 3}));
}

// Out-of-range parts are refused, never carried over: 2/30 does not become 1 March. A designator
// narrows the hour to 1 to 12, so both 13 PM and 0 AM fail, although 15:05:09 without a designator
// reads well in en-US.
TEST(LocaleDateFormat, RejectsTextThatIsNotACompleteValidMoment) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en-US", ""},
      {"en-US", "   "},
      {"en-US", "garbage"},
      {"en-US", "12/19/2024"},                 // no time
      {"en-US", "12/19/2024 3:05 PM"},         // no seconds
      {"en-US", "2/30/2024 1:00:00 PM"},       // 30 February
      {"en-US", "2/29/2023 1:00:00 PM"},       // not a leap year
      {"en-US", "13/19/2024 1:00:00 PM"},      // month 13
      {"en-US", "12/0/2024 1:00:00 PM"},       // day 0
      {"en-US", "12/19/2024 25:00:00"},        // hour 25
      {"en-US", "12/19/2024 13:05:09 PM"},     // 13 PM
      {"en-US", "12/19/2024 0:05:09 AM"},      // hour 0 with a designator
      {"en-US", "12/19/2024 3:60:09 PM"},      // minute 60
      {"en-US", "12/19/2024 3:05:60 PM"},      // second 60
      {"en-US", "12/19/2024 3:05:09 XM"},
      {"en-US", "12/19/2024 3:05:09 PM x"},    // trailing junk
      {"en-US", "12/19/2024 3:05:09 PMX"},
      {"en-US", "12/19/2024 3:05:09 PM PM"},
      {"en-US", "12/19/24 3:05:09 PM"},        // two-digit year
      {"en-US", "12/19/02024 3:05:09 PM"},
      {"en-US", "012/19/2024 3:05:09 PM"},     // three-digit month
      {"en-US", "12-19-2024 3:05:09 PM"},      // wrong separators
      {"en-US", "12/19/2024T3:05:09 PM"},
      {"de-DE", "19/12/2024 15:05:09"},
      {"de-DE", "19.12.2024 3:05:09 PM"},      // no designators in a 24-hour locale
      {"de-DE", "19.12.2024 15:05:09\n"},
      {"invariant", "12/19/2024 -1:05:09"},
  };
  for (const auto& [tag, text] : cases) EXPECT_FALSE(locale(tag).parse(text).has_value()) << tag << " \"" << text << "\"";
}

TEST(LocaleDateFormat, TextFromAnotherDateOrderReadsAsAnotherMomentWithoutFailing) {
  // The text is 04/05/2024 10:00:00. Read month first it means 5 April, and the caller gets no
  // sign that the order was wrong.
  const std::string uk = locale("en-GB").format({2024, 5, 4, 10, 0, 0});  // 4 May
  EXPECT_EQ(locale("invariant").parse(uk), (LocalDateTime{2024, 4, 5, 10, 0, 0}));
  // Day 19 cannot be a month: that text does not read at all.
  EXPECT_FALSE(locale("invariant").parse(locale("en-GB").format({2024, 12, 19, 10, 0, 0})).has_value());
}

// The variables of one made-up environment and the locale they should select. A name missing from
// the map stands for an unset variable.
struct EnvCase {
  std::map<std::string, std::string> env;
  std::string tag;
};

TEST(LocaleDateFormat, TakesTheLocaleFromLcAllThenLcTimeThenLang) {
  // A "C" in LC_ALL is a real choice and ends the search, so the de_DE in LANG is not looked at.
  // The part after "." or "@" is dropped and the underscore becomes a hyphen: de_DE@euro gives
  // de-DE.
  const std::vector<EnvCase> cases = {
      {{{"LANG", "de_DE.UTF-8"}}, "de-DE"},
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "fr-FR"},
      {{{"LC_ALL", ""}, {"LC_TIME", "en_GB.utf8"}, {"LANG", "de_DE.UTF-8"}}, "en-GB"},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "invariant"},
      {{{"LANG", "C.UTF-8"}}, "invariant"},
      {{{"LANG", "POSIX"}}, "invariant"},
      {{}, "invariant"},
      {{{"LANG", "de_DE@euro"}}, "de-DE"},
      {{{"LANG", "en_US"}}, "en-US"},
  };
  for (const auto& c : cases) {
    const auto f = LocaleDateFormat::from_environment([&](const char* name) -> const char* {
      auto it = c.env.find(name);
      // The returned pointer belongs to the string in c.env, which outlives the call; an unset
      // variable is reported as null, as getenv does.
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(f.name(), c.tag);
  }
}

TEST(LocaleDateFormat, AnUnknownLocaleFallsBackToInvariantAndSaysSoOnce) {
  std::vector<std::string> lines;
  // Which messages were already logged once is shared by the whole process, so an earlier test
  // could otherwise have used up this one.
  Log::reset_once_keys();
  Log::set_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
  auto env = [](const char* name) -> const char* { return std::string(name) == "LANG" ? "sv_SE.UTF-8" : nullptr; };
  const auto first = LocaleDateFormat::from_environment(env);
  const auto second = LocaleDateFormat::from_environment(env);
  // The sink refers to the local vector, so it is removed before the assertions, one of which can
  // leave the test early.
  Log::set_sink({});

  EXPECT_EQ(first.name(), "invariant");
  EXPECT_EQ(second.format({2024, 12, 19, 15, 5, 9}), "12/19/2024 15:05:09");
  // Both lookups fall back to the invariant form, but the second adds no line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("sv_SE.UTF-8"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace sky
