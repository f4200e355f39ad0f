#include "game/level_play/my_text_anim.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

namespace sky {
namespace {
// Bytes of the UTF-8 letter that starts at `i`, so a letter never shows half-typed.
size_t letter_length(const std::string& s, size_t i) {
  size_t n = 1;
  while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}
}  // namespace

void myTextAnim::bind(Binder<myTextAnim>& b) { b.field("txt", &myTextAnim::txt); }

void myTextAnim::on_start() { start_routine(typeText()); }

Routine myTextAnim::typeText() {
  for (size_t i = 0; i < txt.size();) {
    const size_t n = letter_length(txt, i);
    Text* label = game_object().get<Text>();
    if (!label) co_return;
    label->text += txt.substr(i, n);
    i += n;
    co_await WaitSeconds(kLetterSeconds);
  }
}

}  // namespace sky
