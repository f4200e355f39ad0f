#pragma once
// What a mesh is drawn with beyond its own vertex colours: a colour multiplier and the offset of
// its main texture (scrolling water, conveyor belts). Renderers share a material until one asks
// for its own copy, as designers expect from "the renderer's own material".
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace sky {

struct Material {
  std::string name;
  glm::vec4 color{1, 1, 1, 1};
  glm::vec2 main_texture_offset{0, 0};  // "_MainTex" offset
};

using MaterialHandle = std::shared_ptr<Material>;

}  // namespace sky
