#include "game/front_end/change_btn_png.hpp"

#include "engine/ui/image.hpp"

namespace sky {

void changeBtnPng::bind(Binder<changeBtnPng>& b) {
  b.field_fn("sprite", [](changeBtnPng& c) { return c.getImg ? c.getImg->sprite : std::string(); });
}

// Our pictures are drawn to the size of their rect, so "resized to the picture's own size"
// keeps the rect the scene gave.
void changeBtnPng::apply(const std::string& sprite, glm::vec4 colour) {
  if (Image* img = getImg.get()) {
    img->sprite = sprite;
    img->color = colour;
  }
}

void changeBtnPng::on_enable() { apply(enableSprite, enableColor); }
void changeBtnPng::on_disable() { apply(disableSprite, disableColor); }

}  // namespace sky
