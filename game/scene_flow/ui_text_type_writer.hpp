#pragma once
// Types the label it sits on letter by letter at `typingSpeed` letters per second, from empty
// each time it is enabled; a long frame shows several letters at once.
#include <string>

#include "engine/core/behaviour.hpp"

namespace sky {

class Text;

class UITextTypeWriter : public Behaviour {
 public:
  static constexpr const char* kClassName = "UITextTypeWriter";
  Text* textComponent = nullptr;
  std::string fullText;
  float typingSpeed = 200;
  float timeAccumulator = 0;
  int characterIndex = 0;

  static void bind(Binder<UITextTypeWriter>& b);
  void on_enable() override;
  void on_update() override;
};

}  // namespace sky
