#include "game/level_play/my_text_anim.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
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

void myTextAnim::on_start() {
  started_ = true;
  typing_ = start_routine(typeText());
}

// Hiding the object stopped the typing; the first showing is left to on_start. A behaviour
// merely switched off and on keeps its routine, so no second one starts beside it.
void myTextAnim::on_enable() {
  if (started_ && typed_ < txt.size() && !world().routines().running(typing_)) typing_ = start_routine(typeText());
}

Routine myTextAnim::typeText() {
  while (typed_ < txt.size()) {
    const size_t n = letter_length(txt, typed_);
    Text* label = game_object().get<Text>();
    if (!label) co_return;
    label->text += txt.substr(typed_, n);
    typed_ += n;
    co_await WaitSeconds(kLetterSeconds);
  }
}

}  // namespace sky
