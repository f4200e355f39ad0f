/*
 * Keeps a time budget for typing: on_enable() moves the label's text into fullText and empties the
 * label, then on_update() adds each frame's time and spends it letter by letter.
 */
#include "game/scene_flow/ui_text_type_writer.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"

namespace sky {

void UITextTypeWriter::bind(Binder<UITextTypeWriter>& b) {
  b.field("fullText", &UITextTypeWriter::fullText);
  b.field("typingSpeed", &UITextTypeWriter::typingSpeed);
  b.field("characterIndex", &UITextTypeWriter::characterIndex);
  b.field("textComponent", &UITextTypeWriter::textComponent);
}

void UITextTypeWriter::on_enable() {
  timeAccumulator = 0;
  characterIndex = 0;
  textComponent = game_object().get<Text>();
  // Whatever fullText held before is replaced by the label's own text.
  fullText = textComponent ? textComponent->text : std::string();
  if (textComponent) textComponent->text.clear();
}

void UITextTypeWriter::on_update() {
  // A speed of 0 or less would never type a letter (and divide by zero): nothing to do.
  if (!textComponent || typingSpeed <= 0) return;
  const int length = static_cast<int>(fullText.size());
  if (characterIndex >= length) return;
  timeAccumulator += time().delta_time();
  const float per_letter = 1.0f / typingSpeed;
  // At 200 letters a second each costs 0.005 s, so a frame of 0.016 s types three and carries
  // 0.001 s over, which keeps the average speed independent of the frame rate.
  while (timeAccumulator >= per_letter && characterIndex < length) {
    textComponent->text += fullText[characterIndex];
    ++characterIndex;
    timeAccumulator -= per_letter;
  }
}

}  // namespace sky
