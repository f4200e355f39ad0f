#pragma once
// A one-line text entry (the player's name). Typed text is outside input: `character_limit`
// bounds it and control characters never enter it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace sky {

class InputField : public Behaviour {
 public:
  static constexpr const char* kClassName = "InputField";
  size_t character_limit = 16;
  bool focused = false;      // takes typed text
  bool highlighted = false;  // chosen with the keyboard or gamepad, not yet typing

  const std::string& text() const { return text_; }
  void set_text(const std::string& t);
  // Appends typed UTF-8 text, dropping control characters and anything past the limit.
  void type(const std::string& utf8);
  void backspace();
  void submit();
  std::vector<std::function<void(const std::string&)>> on_end_edit;

 private:
  std::string text_;
};

}  // namespace sky
