/*
 * Keeps one sorted picture of the canvases and their drawn elements, and answers from it what a
 * pointer hits and what a key may focus. Callers come in through UiReach::of, which rebuilds the
 * layers when the hierarchy version has moved and merely sorts them again when a canvas changed
 * its sorting order. The focus list runs every element through the same hit test a pointer uses,
 * so the two cannot disagree about what is covered.
 */
#include "engine/ui/ui_reach.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/input/touch_button.hpp"
#include "engine/input/touch_stick.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/drag_handler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {
namespace {

// A Button that is not interactable still counts, so it takes the press itself instead of letting
// it fall through to what lies behind; a Slider in that state does not.
bool interactive(GameObject& o) {
  if (auto* b = o.get<Button>(); b && b->is_active_and_enabled()) return true;
  if (auto* t = o.get<TouchButton>(); t && t->is_active_and_enabled()) return true;
  if (auto* s = o.get<TouchStick>(); s && s->is_active_and_enabled()) return true;
  if (auto* s = o.get<Slider>(); s && s->is_active_and_enabled() && s->interactable) return true;
  if (auto* f = o.get<InputField>(); f && f->is_active_and_enabled()) return true;
  bool drags = false;
  for_each_drag_handler(o, [&](DragHandler&) { drags = true; });
  return drags;
}

bool blocks(GameObject& o) {
  auto* img = o.get<Image>();
  return img && img->is_active_and_enabled() && img->raycast_target && img->color.a > 0.05f;
}

// A parent goes in before its children, so reading the list backwards meets the front element
// first. A covered panel drops out with its whole subtree, and a nested canvas is left to the
// layer build gives it.
void in_draw_order(GameObject& o, const std::vector<const GameObject*>& covered, std::vector<GameObject*>& out) {
  if (!o.active_self() || o.destroy_pending()) return;
  if (!covered.empty() && std::find(covered.begin(), covered.end(), &o) != covered.end()) return;
  out.push_back(&o);
  for (GameObject* c : o.children())
    if (!c->get<Canvas>()) in_draw_order(*c, covered, out);
}

glm::vec2 centre_of(GameObject& o) { return o.get<UiRect>()->canvas_rect().center(); }

// An open panel overrides the canvas flag; otherwise the nearest canvas going up decides alone.
bool navigable(GameObject& o, const UiPanel::Stack& panels) {
  if (UiPanel::in_open_panel(o, panels)) return true;
  for (GameObject* p = &o; p; p = p->parent())
    if (auto* c = p->get<Canvas>()) return c->keyboard_navigation;
  return false;
}

}  // namespace

bool UiReach::focusable(GameObject& o) {
  // The first component found settles it: an object whose Button refuses the focus is not tried
  // again as a text field or slider.
  if (auto* b = o.get<Button>()) return b->is_active_and_enabled() && b->interactable && b->focusable;
  if (auto* f = o.get<InputField>()) return f->is_active_and_enabled();
  // A slider the player sets (volumes), not a bar that only shows a value.
  if (auto* s = o.get<Slider>()) return s->is_active_and_enabled() && s->interactable && s->show_handle && !s->is_scrollbar;
  return false;
}

const UiReach& UiReach::of(const World& w) {
  UiReach& r = w.derived<UiReach>();
  if (!r.built_ || r.version_ != w.hierarchy_version()) {
    r.build(w);
  } else if (std::any_of(r.layers_.begin(), r.layers_.end(),
                         [](const Layer& l) { return l.canvas->sorting_order != l.sorted_at; })) {
    // The drawn lists do not depend on the sorting order, so they are kept.
    r.sort_layers();
  }
  return r;
}

void UiReach::build(const World& w) {
  world_ = &w;
  layers_.clear();
  // Panels covered by one shown later are out of reach, as they are out of sight.
  const std::vector<const GameObject*>& covered = UiPanel::covered(w);
  for (auto& o : w.objects()) {
    if (o->destroy_pending() || !o->active_in_hierarchy()) continue;
    auto* c = o->get<Canvas>();
    if (!c || !c->is_active_and_enabled()) continue;
    // The 0 only holds the place until sort_layers, at the end of build, records the real order.
    Layer layer{c, {}, 0};
    in_draw_order(*o, covered, layer.drawn);
    layers_.push_back(std::move(layer));
  }
  version_ = w.hierarchy_version();
  built_ = true;
  sort_layers();
}

void UiReach::sort_layers() {
  // From object order each time, so canvases of one order keep theirs.
  std::sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
    return a.canvas->game_object().id() < b.canvas->game_object().id();
  });
  std::stable_sort(layers_.begin(), layers_.end(),
                   [](const Layer& a, const Layer& b) { return a.canvas->sorting_order > b.canvas->sorting_order; });
  for (Layer& l : layers_) l.sorted_at = l.canvas->sorting_order;
}

// Interactive is asked before blocking, so a button with its own picture takes the pointer. An
// element that is neither lets it through, while a blocking picture ends the search for the lower
// canvases too.
GameObject* UiReach::hit(glm::vec2 pos) const {
  for (const Layer& l : layers_) {
    const GameObject* canvas = &l.canvas->game_object();
    for (auto it = l.drawn.rbegin(); it != l.drawn.rend(); ++it) {
      GameObject& o = **it;
      UiRect* r = o.get<UiRect>();
      if (!r || &o == canvas || !r->canvas_rect().contains(pos)) continue;
      if (interactive(o)) return &o;
      if (blocks(o)) return nullptr;
    }
  }
  return nullptr;
}

std::vector<GameObject*> UiReach::focus_candidates() const {
  std::vector<GameObject*> out;
  if (!world_) return out;
  const UiPanel::Stack& panels = UiPanel::stack(*world_);
  for (const Layer& l : layers_)
    for (GameObject* o : l.drawn) {
      // The UiRect check must come before centre_of, which uses the rect without testing it.
      if (!o->active_in_hierarchy() || !o->get<UiRect>() || !focusable(*o)) continue;
      // Only what a pointer could press: nothing hidden behind a panel or the loading cover.
      if (!navigable(*o, panels) || hit(centre_of(*o)) != o) continue;
      out.push_back(o);
    }
  // Reading order; buttons level with each other keep the order they were made in.
  std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->id() < b->id(); });
  std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
    const glm::vec2 ca = centre_of(*a), cb = centre_of(*b);
    // Centres at most 24 units apart in height compare by x: of (300, 100) and (50, 120) the
    // second goes first, but at (50, 130) it would follow.
    if (std::abs(ca.y - cb.y) > 24) return ca.y < cb.y;
    return ca.x < cb.x;
  });
  return out;
}

}  // namespace sky
