#include "engine/ui/input_field.hpp"

#include "engine/ui/utf8_text.hpp"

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
  // Only well-formed UTF-8 goes in (no overlong forms, no surrogates), and no control letters.
  for (size_t i = 0; i < utf8.size();) {
    const size_t len = utf8::letter_length(utf8, i);
    if (len == 0 || utf8::is_control(utf8, i, len)) {
      i += len == 0 ? 1 : len;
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
