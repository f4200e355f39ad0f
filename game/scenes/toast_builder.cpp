#include "game/scenes/toast_builder.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/toast.hpp"

namespace sky {

Toast& build_toast(UiBuilder& ui, World& w) {
  auto& canvas = w.create_object("NoticeCanvas");
  canvas.add<Canvas>().sorting_order = 90;  // over every panel; the advert overlay (100) stays on top
  canvas.add<UiRect>().stretch = true;
  // High enough to read as part of the panel's header, low enough to clear every panel's top
  // row of buttons and coin boxes, and inside the shortest window (1280x400) too.
  GameObject& box = ui.node("Notice", &canvas, {0.5f, 0}, {0, 250}, {680, 124});
  Image& face = box.add<Image>();
  face.color = {0.07f, 0.11f, 0.2f, 1};
  face.raycast_target = false;
  auto& toast = box.add<Toast>();
  Image& band = ui.image("NoticeBand", &box, {0.5f, 0}, {0, 4}, {640, 4}, "", kGold);
  band.raycast_target = false;
  Image& icon = ui.image("NoticeIcon", &box, {0, 0.5f}, {52, 0}, {56, 56}, "", kGold);
  icon.raycast_target = false;
  Text& headline = ui.label("NoticeHeadline", &box, {0, 0}, {380, 36}, {560, 40}, "", 30, TextAlign::Left);
  headline.bold = true;
  Text& detail = ui.label("NoticeDetail", &box, {0, 0}, {380, 86}, {560, 52}, "", 21, TextAlign::Left);
  detail.color = {0.86f, 0.9f, 1, 1};
  toast.headline = &headline;
  toast.detail = &detail;
  toast.icon = &icon;
  box.set_active(false);
  return toast;
}

}  // namespace sky
