#pragma once
// A UI element for pointer and focus tests: a rect under `parent` placed by its top-left corner
// in canvas units, so a test reads where each piece is at a glance.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/world.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky::testing {

inline GameObject& ui_element(World& w, GameObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
  auto& o = w.create_object(name, &parent);
  auto& r = o.add<UiRect>();
  r.anchor = {0, 0};
  r.pivot = {0, 0};
  r.position = pos;
  r.size = size;
  return o;
}

}  // namespace sky::testing
