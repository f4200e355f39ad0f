#pragma once
// Small helpers for laying out a 1280x720 canvas in scene builders: anchor in the parent (0..1),
// offset in reference pixels (+y down), size and pivot; buttons wired by bound operation name.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/world.hpp"
#include "engine/input/touch_button.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {

inline const glm::vec4 kPanel{0.04f, 0.07f, 0.12f, 0.78f};
// Boxes of panels that stand over the HUD (pause, results, briefings): nothing shows through.
inline const glm::vec4 kPanelSolid{0.05f, 0.08f, 0.14f, 1.0f};
inline const glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
inline const glm::vec4 kButton{0.12f, 0.42f, 0.78f, 0.95f};
inline const glm::vec4 kGreen{0.16f, 0.62f, 0.30f, 0.95f};
inline const glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};
inline const glm::vec4 kWhite{1, 1, 1, 1};

// Builds UI objects under a canvas; every call returns the new piece for further setup.
class UiBuilder {
 public:
  explicit UiBuilder(World& w) : w_(w) {}

  GameObject& node(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   glm::vec2 pivot = {0.5f, 0.5f}) {
    auto& o = w_.create_object(name, parent);
    auto& r = o.add<UiRect>();
    r.anchor = anchor;
    r.position = pos;
    r.size = size;
    r.pivot = pivot;
    return o;
  }
  GameObject& fill(const std::string& name, GameObject* parent) {
    auto& o = w_.create_object(name, parent);
    o.add<UiRect>().stretch = true;
    return o;
  }
  Image& image(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
               const std::string& sprite, glm::vec4 color = kWhite) {
    auto& img = node(name, parent, anchor, pos, size).add<Image>();
    img.sprite = sprite;
    img.color = color;
    return img;
  }
  Text& label(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
              const std::string& text, float font = 28, TextAlign align = TextAlign::Center) {
    auto& t = node(name, parent, anchor, pos, size).add<Text>();
    t.text = text;
    t.font_size = font;
    t.align = align;
    return t;
  }
  Button& button(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                 const std::string& caption, Behaviour* target, const std::string& op, glm::vec4 color = kButton,
                 const std::string& sprite = "") {
    auto& o = node(name, parent, anchor, pos, size);
    auto& bg = o.add<Image>();
    bg.color = color;
    bg.sprite = sprite;
    auto& b = o.add<Button>();
    if (target && !op.empty()) b.add_call(target, op);
    if (!caption.empty()) label(name + "Label", &o, {0.5f, 0.5f}, {0, 0}, size, caption, 26).bold = true;
    return b;
  }
  // A held on-screen control that presses a named button of the touch-control layer.
  Button& touch(const std::string& name, GameObject* parent, glm::vec2 pos, float size, const std::string& input,
                const std::string& sprite) {
    Button& b = button(name, parent, {1, 1}, pos, {size, size}, "", nullptr, "", glm::vec4(1, 1, 1, 0.85f), sprite);
    b.game_object().add<TouchButton>(input);
    return b;
  }
  Image& panel(const std::string& name, GameObject* parent, glm::vec4 color = kPanel) {
    auto& o = fill(name, parent);
    auto& img = o.add<Image>();
    img.color = color;
    return img;
  }

 private:
  World& w_;
};

}  // namespace sky
