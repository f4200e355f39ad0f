#pragma once
// A UI picture or coloured panel; `fill_amount` crops it horizontally, vertically or radially
// (cooldown dials, health bars).
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/behaviour.hpp"

namespace sky {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Behaviour {
 public:
  static constexpr const char* kClassName = "Image";
  std::string sprite;  // the name of a picture in SpriteRegistry; empty draws a plain rect
  glm::vec4 color{1, 1, 1, 1};
  FillMethod fill_method = FillMethod::None;
  float fill_amount = 1;
  bool raycast_target = true;
  float rotation_degrees = 0;  // about the centre, clockwise on screen
};

}  // namespace sky
