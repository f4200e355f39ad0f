#pragma once
// Types the label it sits on once, from the moment the object is created: a letter, then a
// pause of 0.125 s, to the end.
#include <string>

#include "engine/core/behaviour.hpp"

namespace sky {

class Text;

class UITextTypeWrite : public Behaviour {
 public:
  static constexpr const char* kClassName = "UITextTypeWrite";
  static constexpr double kLetterPause = 0.125;
  Text* txt = nullptr;
  std::string story;

  static void bind(Binder<UITextTypeWrite>& b);
  void PlayTextByName();
  void on_created() override;

 private:
  Routine PlayText();
};

}  // namespace sky
