#include "game/scenes/toast_builder.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/toast.hpp"

namespace sky {

Toast& build_toast(UiBuilder& ui, World& w) {
  auto& canvas = w.create_object("NoticeCanvas");
  canvas.add<Canvas>().sorting_order = 90;  // over every panel; the advert overlay (100) stays on top
  canvas.add<UiRect>().stretch = true;
  // High enough to read as part of the panel's header, low enough to clear every panel's top
  // row of buttons and coin boxes, and inside the shortest window (1280x400) too. A gold edge
  // sets it apart from the panel beneath, whatever its colour.
  GameObject& box = ui.node("Notice", &canvas, {0.5f, 0}, {0, 250}, {684, 128});
  Image& edge = box.add<Image>();
  edge.color = kGold;
  edge.raycast_target = false;
  auto& toast = box.add<Toast>();
  GameObject& face = ui.node("NoticeFace", &box, {0.5f, 0.5f}, {0, 0}, {678, 122});
  Image& fill = face.add<Image>();
  fill.color = {0.05f, 0.08f, 0.15f, 1};
  fill.raycast_target = false;
  Image& icon = ui.image("NoticeIcon", &face, {0, 0.5f}, {52, 0}, {56, 56}, "", kGold);
  icon.raycast_target = false;
  Text& headline = ui.label("NoticeHeadline", &face, {0, 0}, {378, 34}, {560, 40}, "", 30, TextAlign::Left);
  headline.bold = true;
  Text& detail = ui.label("NoticeDetail", &face, {0, 0}, {378, 84}, {560, 52}, "", 21, TextAlign::Left);
  detail.color = {0.86f, 0.9f, 1, 1};
  toast.headline = &headline;
  toast.detail = &detail;
  toast.icon = &icon;
  box.set_active(false);
  return toast;
}

}  // namespace sky
