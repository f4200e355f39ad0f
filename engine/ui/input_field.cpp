/*
 * Edits the text in whole UTF-8 sequences; set_text empties it and goes through type, so both
 * share one filter and one limit.
 */
#include "engine/ui/input_field.hpp"

namespace sky {
namespace {
// Number of UTF-8 code points in s.
size_t code_points(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void InputField::set_text(const std::string& t) {
  text_.clear();
  type(t);
}

void InputField::type(const std::string& utf8) {
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes, while a continuation byte such
    // as 0xA9 matches no case and gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > utf8.size()) {  // stray or truncated byte: skip it
      ++i;
      continue;
    }
    bool valid = true;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) valid = false;
    if (!valid || (len == 1 && (c < 0x20 || c == 0x7F))) {
      ++i;
      continue;
    }
    if (code_points(text_) >= character_limit) break;
    text_.append(utf8, i, len);
    i += len;
  }
}

void InputField::backspace() {
  if (text_.empty()) return;
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  text_.erase(i);
}

void InputField::submit() {
  focused = false;
  // Copied, so a listener may change on_end_edit during the loop.
  auto listeners = on_end_edit;
  for (auto& fn : listeners) fn(text_);
}

}  // namespace sky
