/*
 * Plain data for one piece of text: content, size, colour, alignment and weight; nothing here
 * measures or draws it.
 */
#pragma once
// A UI text.
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/behaviour.hpp"

namespace sky {

enum class TextAlign { Left, Center, Right };

class Text : public Behaviour {
 public:
  static constexpr const char* kClassName = "Text";
  std::string text;
  float font_size = 28;
  glm::vec4 color{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  bool bold = false;
};

}  // namespace sky
