// The player's own text, typed or read back from the store: only well-formed, printable UTF-8
// reaches an entry or a label, and a label shows a bounded number of letters.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/input_field.hpp"
#include "engine/ui/utf8_text.hpp"

namespace sky {
namespace {

TEST(Utf8Text, OnlyWellFormedLettersAreTakenAsLetters) {
  struct Case {
    const char* bytes;
    size_t length;  // of the letter at 0; 0 when it is not one
  };
  const Case cases[] = {
      {"A", 1},
      {"\xC3\xA9", 2},              // é
      {"\xE2\x82\xAC", 3},          // €
      {"\xF0\x9F\x98\x80", 4},      // 😀
      {"\xF4\x8F\xBF\xBF", 4},      // U+10FFFF, the last letter there is
      {"\xC0\xAF", 0},              // an overlong "/"
      {"\xC1\xBF", 0},              // overlong
      {"\xE0\x80\xAF", 0},          // an overlong "/" in three bytes
      {"\xF0\x80\x80\xAF", 0},      // and in four
      {"\xED\xA0\x80", 0},          // a surrogate, U+D800
      {"\xED\xBF\xBF", 0},          // U+DFFF
      {"\xF4\x90\x80\x80", 0},      // past U+10FFFF
      {"\xF8\x88\x80\x80\x80", 0},  // a five-byte form
      {"\x80", 0},                  // a stray continuation byte
      {"\xE2\x82", 0},              // cut short
      {"\xE2\x41\x41", 0},          // a letter broken by plain text
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::letter_length(c.bytes, 0), c.length) << testing::PrintToString(c.bytes);
}

TEST(Utf8Text, TheNameEntryTakesOnlyWellFormedPrintableLetters) {
  InputField f;
  f.character_limit = 16;
  f.type("A\xC0\xAF" "B\xED\xA0\x80" "C\x1B[2J\x7F\xC2\x85" "D\xF0\x9F\x98\x80");
  EXPECT_EQ(f.text(), "AB" "C[2J" "D\xF0\x9F\x98\x80") << "overlong, surrogate and control letters are dropped";
}

TEST(Utf8Text, AStoredNameIsShownCleanedAndBounded) {
  struct Case {
    std::string stored, shown;
  };
  const Case cases[] = {
      {"Arlo Venn", "Arlo Venn"},
      {"WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW"},  // exactly the bound
      {std::string(100000, 'W'), std::string(15, 'W') + "\xE2\x80\xA6"},
      {"Ace\n\t\x1B" "Bee\x7F", "AceBee"},
      {"Zo\xC3\xAB\xFF\xFE\xED\xA0\x80!", "Zo\xC3\xAB!"},
      {"\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86"
       "\xC3\x86\xC3\x86\xC3\x86",
       "\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86\xC3\x86"
       "\xC3\x86\xE2\x80\xA6"},  // cut between letters, never inside one
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::shown_text(c.stored, 16), c.shown) << c.stored.substr(0, 40);
}

}  // namespace
}  // namespace sky
