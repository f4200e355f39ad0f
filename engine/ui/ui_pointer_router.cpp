#include "engine/ui/ui_pointer_router.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/touch_button.hpp"
#include "engine/input/touch_stick.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {
namespace {

bool interactive(GameObject& o) {
  if (auto* b = o.get<Button>(); b && b->is_active_and_enabled()) return true;
  if (auto* t = o.get<TouchButton>(); t && t->is_active_and_enabled()) return true;
  if (auto* s = o.get<TouchStick>(); s && s->is_active_and_enabled()) return true;
  if (auto* s = o.get<Slider>(); s && s->is_active_and_enabled() && s->interactable) return true;
  if (auto* f = o.get<InputField>(); f && f->is_active_and_enabled()) return true;
  return false;
}

bool blocks(GameObject& o) {
  auto* img = o.get<Image>();
  return img && img->is_active_and_enabled() && img->raycast_target && img->color.a > 0.05f;
}

void in_draw_order(GameObject& o, std::vector<GameObject*>& out) {
  if (!o.active_self() || o.destroy_pending()) return;
  out.push_back(&o);
  for (GameObject* c : o.children())
    if (!c->get<Canvas>()) in_draw_order(*c, out);
}

}  // namespace

GameObject* UiPointerRouter::hit_test(World& w, glm::vec2 pos) {
  std::vector<Canvas*> canvases;
  for (auto& o : w.objects()) {
    if (o->destroy_pending() || !o->active_in_hierarchy()) continue;
    if (auto* c = o->get<Canvas>(); c && c->is_active_and_enabled()) canvases.push_back(c);
  }
  // Topmost first: higher sorting order, and later canvases of the same order.
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sorting_order > b->sorting_order; });
  for (Canvas* c : canvases) {
    std::vector<GameObject*> order;
    in_draw_order(c->game_object(), order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      GameObject& o = **it;
      UiRect* r = o.get<UiRect>();
      if (!r || &o == &c->game_object() || !r->canvas_rect().contains(pos)) continue;
      if (interactive(o)) return &o;
      if (blocks(o)) return nullptr;
    }
  }
  return nullptr;
}

void UiPointerRouter::pointer_down(World& w, int pointer, glm::vec2 pos) {
  GameObject* target = hit_test(w, pos);
  if (!target) return;
  captures_[pointer] = target;
  press(w, *target, pos);
  drag(*target, pos);
}

void UiPointerRouter::pointer_move(World& w, int pointer, glm::vec2 pos) {
  auto it = captures_.find(pointer);
  if (it == captures_.end()) return;
  if (GameObject* t = it->second.get()) drag(*t, pos);
}

void UiPointerRouter::pointer_up(World& w, int pointer, glm::vec2 pos) {
  auto it = captures_.find(pointer);
  if (it == captures_.end()) return;
  GameObject* t = it->second.get();
  captures_.erase(it);
  if (!t) return;
  UiRect* r = t->get<UiRect>();
  release(w, *t, pos, r && r->canvas_rect().contains(pos));
}

void UiPointerRouter::press(World& w, GameObject& t, glm::vec2 pos) {
  if (auto* b = t.get<Button>(); b && b->is_active_and_enabled() && b->interactable) {
    b->pressed = true;
    auto handlers = b->on_pointer_down;
    for (auto& fn : handlers) fn();
  }
  // A touch button drawn as a button holds nothing while that button is not interactable.
  const Button* face = t.get<Button>();
  if (auto* tb = t.get<TouchButton>(); tb && tb->is_active_and_enabled() && (!face || face->interactable)) {
    tb->held = true;
    w.input().set_button(tb->button, true);
  }
  if (auto* f = t.get<InputField>(); f && f->is_active_and_enabled()) f->focused = true;
}

void UiPointerRouter::drag(GameObject& t, glm::vec2 pos) {
  UiRect* r = t.get<UiRect>();
  if (!r) return;
  const Rect2 rect = r->canvas_rect();
  if (auto* s = t.get<TouchStick>(); s && s->is_active_and_enabled())
    s->drag(pos - (rect.min + rect.max) * 0.5f, (rect.max.x - rect.min.x) * 0.5f);
  if (auto* sl = t.get<Slider>(); sl && sl->is_active_and_enabled() && sl->interactable) {
    const float width = rect.max.x - rect.min.x;
    const float f = width > 0 ? std::clamp((pos.x - rect.min.x) / width, 0.0f, 1.0f) : 0.0f;
    sl->set_value(sl->min_value + f * (sl->max_value - sl->min_value));
  }
}

void UiPointerRouter::release(World& w, GameObject& t, glm::vec2, bool inside) {
  if (auto* b = t.get<Button>()) {
    const bool was = b->pressed;
    b->pressed = false;
    if (was) {
      auto handlers = b->on_pointer_up;
      for (auto& fn : handlers) fn();
      if (inside) b->click();
    }
  }
  if (auto* tb = t.get<TouchButton>(); tb && tb->held) {
    tb->held = false;
    w.input().set_button(tb->button, false);
  }
  if (auto* s = t.get<TouchStick>()) s->release();
}

void UiPointerRouter::action(World& w, const std::string& name, bool down) {
  if (!down) {
    auto it = held_actions_.find(name);
    if (it == held_actions_.end()) return;
    auto pressed = std::move(it->second);
    held_actions_.erase(it);
    for (auto& r : pressed)
      if (GameObject* t = r.get()) release(w, *t, {}, t->active_in_hierarchy());
    return;
  }
  // Key repeat sends many downs: only the first counts until the key comes up.
  if (held_actions_.count(name)) return;
  auto& pressed = held_actions_[name];
  for (auto& o : w.objects()) {
    if (o->destroy_pending() || !o->active_in_hierarchy()) continue;
    if (auto* k = o->get<KeyShortcut>(); k && k->is_active_and_enabled() && k->action == name) pressed.push_back(o.get());
  }
  for (auto& r : pressed)
    if (GameObject* t = r.get()) press(w, *t, {});
}

}  // namespace sky
