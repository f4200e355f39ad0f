#include "engine/ui/ui_pointer_router.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/world.hpp"
#include "engine/input/touch_button.hpp"
#include "engine/input/touch_stick.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/drag_handler.hpp"
#include "engine/ui/focus_start.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_reach.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {
namespace {

// Left and right on a focused slider move it by a tenth of its range.
bool step_slider(GameObject& o, float dir) {
  Slider* s = o.get<Slider>();
  if (!s || dir == 0) return false;
  s->set_value(s->value() + dir * (s->max_value - s->min_value) * 0.1f);
  return true;
}

// Needs a UiRect on the object; focus_candidates checks for one before calling this.
glm::vec2 centre_of(GameObject& o) {
  return o.get<UiRect>()->canvas_rect().center();
}

bool within(const GameObject* o, const GameObject* owner) {
  for (; o; o = o->parent())
    if (o == owner) return true;
  return false;
}

}  // namespace

std::vector<GameObject*> UiPointerRouter::focus_candidates(World& w) { return UiReach::of(w).focus_candidates(); }

GameObject* UiPointerRouter::hit_test(World& w, glm::vec2 pos) { return UiReach::of(w).hit(pos); }

UiPointerRouter::Start UiPointerRouter::start_focus(const World& w, const std::vector<GameObject*>& all, uint64_t after,
                                                    bool FocusStart::*need) {
  auto reachable = [&](GameObject* o) { return o && std::find(all.begin(), all.end(), o) != all.end(); };
  const std::vector<const GameObject*>& covered = UiPanel::covered(w);
  Start best;
  uint64_t newest = after;
  w.for_each_object_component<FocusStart>([&](FocusStart& s) {
    const GameObject& o = s.game_object();
    if (o.destroy_pending() || !s.is_active_and_enabled() || (need && !(s.*need)) || o.shown_serial() <= newest ||
        UiPanel::under(o, covered))
      return false;
    GameObject* pick = s.pick ? s.pick() : nullptr;
    for (size_t i = 0; !reachable(pick) && i < s.buttons.size(); ++i) pick = s.buttons[i].get();
    if (reachable(pick)) best = {pick, &o}, newest = o.shown_serial();
    return false;
  });
  return best;
}

GameObject* UiPointerRouter::first_of(const World& w, const std::vector<GameObject*>& all) {
  if (all.empty()) return nullptr;
  GameObject* start = start_focus(w, all, 0, nullptr).button;
  return start ? start : all.front();
}

void UiPointerRouter::frame(World& w) {
  if (!keys_in_use_) return;
  // A dialog that opened over the lit button by itself (the pilot's profile over home): the
  // ring must not show through it, and the button lights again when the dialog goes. The hit
  // test walks the shared draw order and reads where things lie now (a cover fading up).
  if (GameObject* f = focus_.get(); f && (!f->active_in_hierarchy() || hit_test(w, centre_of(*f)) != f))
    refocus_after_key(w, focus_candidates(w));
  // The cheap look first: most frames nothing new has come to the front.
  bool fresh = false;
  w.for_each_object_component<FocusStart>([&](FocusStart& s) {
    fresh = s.on_show && s.is_active_and_enabled() && !s.game_object().destroy_pending() &&
            s.game_object().shown_serial() > start_seen_;
    return fresh;
  });
  if (!fresh) return;
  const std::vector<GameObject*> all = focus_candidates(w);
  const Start s = start_focus(w, all, start_seen_, &FocusStart::on_show);
  if (!s.button) return;  // still under the loading cover, or a dialog over it
  start_seen_ = s.owner->shown_serial();
  // A key already moved the light inside that panel: it stays where the player put it.
  GameObject* f = focus_.get();
  if (f && within(f, s.owner) && std::find(all.begin(), all.end(), f) != all.end()) return;
  set_focus(s.button);
}

void UiPointerRouter::set_focus(GameObject* target) {
  if (GameObject* old = focus_.get(); old && old != target) {
    if (auto* b = old->get<Button>()) b->focused = false;
    if (auto* f = old->get<InputField>()) f->highlighted = false;
    if (auto* s = old->get<Slider>()) s->focused = false;
  }
  focus_ = target;
  if (target) {
    if (auto* b = target->get<Button>()) b->focused = true;
    if (auto* f = target->get<InputField>()) f->highlighted = true;
    if (auto* s = target->get<Slider>(); s && !target->get<Button>()) s->focused = true;
  }
}

void UiPointerRouter::navigate(World& w, const std::vector<GameObject*>& all, glm::vec2 dir) {
  if (all.empty()) return set_focus(nullptr);
  GameObject* cur = focus_.get();
  if (!cur || std::find(all.begin(), all.end(), cur) == all.end()) return set_focus(first_of(w, all));
  if (dir.y == 0 && step_slider(*cur, dir.x > 0 ? 1.0f : -1.0f)) return;
  const glm::vec2 from = centre_of(*cur);
  const glm::vec2 d = glm::normalize(dir);
  GameObject* best = nullptr;
  float best_score = 0;
  for (GameObject* c : all) {
    if (c == cur) continue;
    const glm::vec2 v = centre_of(*c) - from;
    const float along = v.x * d.x + v.y * d.y;
    if (along <= 1) continue;
    // Straight ahead wins over nearer buttons far off to the side.
    const float score = along + 2.5f * std::abs(v.x * d.y - v.y * d.x);
    if (!best || score < best_score) best = c, best_score = score;
  }
  if (best) set_focus(best);
}

void UiPointerRouter::focus_next(World& w, const std::vector<GameObject*>& all) {
  if (all.empty()) return set_focus(nullptr);
  auto it = std::find(all.begin(), all.end(), focus_.get());
  if (it == all.end()) return set_focus(first_of(w, all));
  set_focus(it + 1 == all.end() ? all.front() : *(it + 1));
}

void UiPointerRouter::pointer_down(World& w, int pointer, glm::vec2 pos) {
  keys_in_use_ = false;
  GameObject* target = hit_test(w, pos);
  if (!target) return;
  captures_[pointer] = target;
  press(w, *target, pos);
  drag(*target, pos);
}

void UiPointerRouter::pointer_move(World& w, int pointer, glm::vec2 pos) {
  auto it = captures_.find(pointer);
  if (it == captures_.end()) {
    // Hovering shows which button a click would press.
    GameObject* over = hit_test(w, pos);
    set_focus(over && UiReach::focusable(*over) ? over : nullptr);
    return;
  }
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
  // A click may open a panel over the pointer: the light goes to what the pointer is over now,
  // never stays on a button the panel hides.
  GameObject* over = hit_test(w, pos);
  if (focus_.get()) set_focus(over && UiReach::focusable(*over) ? over : nullptr);
}

bool UiPointerRouter::refocus_after_key(World& w, const std::vector<GameObject*>& all) {
  auto reachable = [&](GameObject* o) { return o && std::find(all.begin(), all.end(), o) != all.end(); };
  GameObject* f = focus_.get();
  if (reachable(f)) return false;
  // Still shown but covered: a panel or dialog came over it, and it is where back should land.
  if (f && f->active_in_hierarchy()) {
    hidden_focus_.emplace_back(f);
    if (hidden_focus_.size() > 16) hidden_focus_.erase(hidden_focus_.begin());
  }
  // The focus is hidden or there is none: a panel new in front lights its own first button;
  // else a panel that wants it back lights it (the pause panel's resume, back from its
  // briefing); else the button a closed panel had hidden lights again; else the one nearest a
  // button that went away; else the first button of the panel in front; else a lone button (a
  // prize's OK, so Enter takes it); anything else waits for the next arrow.
  const Start fresh = start_focus(w, all, start_seen_, &FocusStart::on_show);
  GameObject* pick = fresh.button;
  if (pick) start_seen_ = fresh.owner->shown_serial();
  if (!pick) pick = start_focus(w, all, 0, &FocusStart::on_return).button;
  bool started = pick != nullptr;
  for (size_t i = hidden_focus_.size(); !pick && i-- > 0;) {
    if (reachable(hidden_focus_[i].get())) {
      pick = hidden_focus_[i].get();
      hidden_focus_.resize(i);
    }
  }
  // Its own button went away in place (BUY turning into SELECT & FLY after a purchase), not with
  // a whole panel: the nearest one takes the light, so the next Enter stays where the player is.
  GameObject* gone = f && !f->active_in_hierarchy() ? f : nullptr;
  while (gone && gone->parent() && !gone->parent()->active_in_hierarchy()) gone = gone->parent();
  if (!pick && gone && gone->parent() && !gone->get<UiPanel>() && f->get<UiRect>()) {
    // One shown where it was comes first, then the nearest.
    const Rect2 was = f->get<UiRect>()->canvas_rect();
    auto overlaps = [&](GameObject* c) {
      const Rect2 r = c->get<UiRect>()->canvas_rect();
      return r.min.x < was.max.x && was.min.x < r.max.x && r.min.y < was.max.y && was.min.y < r.max.y;
    };
    float best = 0;
    for (GameObject* c : all) {
      const float d = glm::distance(centre_of(*c), was.center()) - (overlaps(c) ? 1e6f : 0);
      if (!pick || d < best) pick = c, best = d;
    }
  }
  if (!pick && (pick = start_focus(w, all, 0, &FocusStart::on_show).button)) started = true;
  if (!pick && all.size() == 1) pick = all.front();
  set_focus(pick);
  return started;
}

void UiPointerRouter::press(World& w, GameObject& t, glm::vec2 pos) {
  if (auto* b = t.get<Button>(); b && b->is_active_and_enabled() && b->interactable) {
    b->pressed = true;
    auto handlers = b->on_pointer_down;
    for (auto& fn : handlers) fn();
  } else if (b && b->is_active_and_enabled() && b->on_refused) {
    auto refused = b->on_refused;
    refused();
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
  for_each_drag_handler(t, [&](DragHandler& d) { d.on_drag(pos); });
  const Rect2 rect = r->canvas_rect();
  if (auto* s = t.get<TouchStick>(); s && s->is_active_and_enabled())
    s->drag(pos - rect.center(), (rect.max.x - rect.min.x) * 0.5f);
  if (auto* sl = t.get<Slider>(); sl && sl->is_active_and_enabled() && sl->interactable) {
    const float width = rect.max.x - rect.min.x;
    // On a slider drawn from x 100 to 300 with values 0 to 10, a pointer at 250 gives f = 0.75 and
    // the value 7.5. A rect without width gives 0 instead of dividing by zero.
    const float f = width > 0 ? std::clamp((pos.x - rect.min.x) / width, 0.0f, 1.0f) : 0.0f;
    sl->set_value(sl->min_value + f * (sl->max_value - sl->min_value));
  }
}

void UiPointerRouter::release(World& w, GameObject& t, glm::vec2 pos, bool inside) {
  if (auto* b = t.get<Button>()) {
    // Only a button that press accepted reports the up event. click checks interactable again, so
    // a button switched off meanwhile gets its up event but no click.
    const bool was = b->pressed;
    b->pressed = false;
    if (was) {
      auto handlers = b->on_pointer_up;
      for (auto& fn : handlers) fn();
      if (inside) b->click();
    }
  }
  // The held flag decides, not the enabled state, so a touch button disabled while held still lets
  // go of its input.
  if (auto* tb = t.get<TouchButton>(); tb && tb->held) {
    tb->held = false;
    w.input().set_button(tb->button, false);
  }
  if (auto* s = t.get<TouchStick>()) s->release();
  for_each_drag_handler(t, [&](DragHandler& d) { d.on_end_drag(pos); });
}

void UiPointerRouter::action(World& w, const std::string& name, bool down) {
  if (!down) {
    auto it = held_actions_.find(name);
    if (it == held_actions_.end()) return;
    auto pressed = std::move(it->second);
    held_actions_.erase(it);
    for (auto& r : pressed)
      if (GameObject* t = r.get()) release(w, *t, {}, t->active_in_hierarchy());
    // Looked at after the release: its click may have opened or closed a panel.
    refocus_after_key(w, focus_candidates(w));
    return;
  }
  // Key repeat sends many downs: only the first counts until the key comes up.
  if (held_actions_.count(name)) return;
  keys_in_use_ = true;
  // A panel may have come to the front since the last key (one opened a frame after the press);
  // when the key lit its first button, that is all this key does to the focus.
  // What the key can reach, once: nothing below changes what is shown before the presses.
  const std::vector<GameObject*> all = focus_candidates(w);
  const bool started = refocus_after_key(w, all);
  static const std::map<std::string, glm::vec2> kDirections = {
      {"ui_left", {-1, 0}}, {"ui_right", {1, 0}}, {"ui_up", {0, -1}}, {"ui_down", {0, 1}}};
  if (auto d = kDirections.find(name); d != kDirections.end()) {
    held_actions_[name];
    if (!started) navigate(w, all, d->second);
    return;
  }
  if (name == "ui_next") {
    held_actions_[name];
    if (!started) focus_next(w, all);
    return;
  }
  auto& pressed = held_actions_[name];
  if (name == "ui_press" && !started) {
    GameObject* f = focus_.get();
    if (f && std::find(all.begin(), all.end(), f) != all.end()) pressed.push_back(f);
    else if (GameObject* first = first_of(w, all)) set_focus(first);
  }
  const UiPanel::Stack& panels = UiPanel::stack(w);
  for (auto& o : w.objects()) {
    if (o->destroy_pending() || !o->active_in_hierarchy()) continue;
    if (auto* k = o->get<KeyShortcut>(); k && k->is_active_and_enabled() && k->matches(name) &&
                                         !UiPanel::under(*o, panels.covered) && UiPanel::hears_keys(*o, panels))
      pressed.push_back(o.get());
  }
  for (auto& r : pressed)
    if (GameObject* t = r.get()) press(w, *t, {});
}

}  // namespace sky
