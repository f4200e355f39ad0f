#include "game/scene_flow/ui_text_type_write.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

namespace sky {

void UITextTypeWrite::bind(Binder<UITextTypeWrite>& b) {
  b.op("PlayText", &UITextTypeWrite::PlayTextByName);
  b.field("story", &UITextTypeWrite::story);
  b.field("txt", &UITextTypeWrite::txt);
}

void UITextTypeWrite::on_created() {
  txt = game_object().get<Text>();
  story = txt ? txt->text : std::string();
  if (txt) txt->text.clear();
  PlayTextByName();
}

void UITextTypeWrite::PlayTextByName() { start_routine(PlayText()); }

Routine UITextTypeWrite::PlayText() {
  // Letters of the story as it was at the start, even if the field changes meanwhile.
  const std::string letters = story;
  for (char c : letters) {
    if (txt) txt->text += c;
    co_await WaitSeconds(kLetterPause);
  }
}

}  // namespace sky
