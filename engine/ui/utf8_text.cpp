#include "engine/ui/utf8_text.hpp"

namespace sky::utf8 {

size_t letter_length(const std::string& s, size_t i) {
  auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = at(i);
  if (c < 0x80) return 1;
  // The first byte fixes the length and the range the second byte may take, which is what
  // shuts out overlong forms (C0, C1, E0 80-9F, F0 80-8F), surrogates (ED A0-BF) and values
  // past U+10FFFF (F4 90-BF, F5 and up).
  size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) len = 2;
  else if (c == 0xE0) len = 3, lo = 0xA0;
  else if (c == 0xED) len = 3, hi = 0x9F;
  else if (c >= 0xE1 && c <= 0xEF) len = 3;
  else if (c == 0xF0) len = 4, lo = 0x90;
  else if (c >= 0xF1 && c <= 0xF3) len = 4;
  else if (c == 0xF4) len = 4, hi = 0x8F;
  else return 0;
  if (i + len > s.size()) return 0;
  if (at(i + 1) < lo || at(i + 1) > hi) return 0;
  for (size_t k = 2; k < len; ++k)
    if ((at(i + k) & 0xC0) != 0x80) return 0;
  return len;
}

bool is_control(const std::string& s, size_t i, size_t len) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if (len == 1) return c < 0x20 || c == 0x7F;
  // U+0080-U+009F: C2 80 to C2 9F.
  return len == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) <= 0x9F;
}

std::string shown_text(const std::string& stored, size_t max_letters) {
  std::string out;
  size_t letters = 0, last_start = 0;
  for (size_t i = 0; i < stored.size();) {
    const size_t len = letter_length(stored, i);
    if (len == 0) {
      ++i;
      continue;
    }
    if (!is_control(stored, i, len)) {
      if (letters == max_letters) {
        // One letter too many: the last one shown gives way to an ellipsis.
        if (max_letters == 0) return out;
        out.erase(last_start);
        return out + "\xE2\x80\xA6";
      }
      last_start = out.size();
      out.append(stored, i, len);
      ++letters;
    }
    i += len;
  }
  return out;
}

}  // namespace sky::utf8
