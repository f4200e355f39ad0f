/*
 * Works out which shown panels are in front on each canvas and which are covered, and answers from
 * that who hears keys and what counts as open. The result is kept per world and rebuilt when the
 * hierarchy version changes. The queries walk from an object up through its parents, so a nested
 * object follows the panels around it.
 */
#include "engine/ui/ui_panel.hpp"

#include <algorithm>
#include <map>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"

namespace sky {
namespace {

bool shown_panel(const UiPanel& p) {
  const GameObject& o = p.game_object();
  return !o.destroy_pending() && o.active_in_hierarchy() && p.is_active_and_enabled();
}

// Starts at the parent, so a Canvas on the object itself doesn't count. Panels without a canvas
// share the null key and compete as one group.
const GameObject* canvas_of(const GameObject& o) {
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p->get<Canvas>()) return p;
  return nullptr;
}

}  // namespace

namespace {

struct KeptStack {
  bool built = false;
  uint64_t version = 0;
  UiPanel::Stack stack;
};

UiPanel::Stack work_out_stack(const World& w) {
  std::map<const GameObject*, const GameObject*> top;  // canvas -> its panel shown last
  UiPanel::Stack out;
  w.for_each_object_component<UiPanel>([&](UiPanel& p) {
    if (!shown_panel(p)) return false;
    const GameObject& o = p.game_object();
    out.shown.push_back(&p);
    const GameObject*& t = top[canvas_of(o)];
    // The reference writes back into the map. With serials 4 and 7 on one canvas, 7 becomes the
    // top.
    if (!t || o.shown_serial() > t->shown_serial()) t = &o;
    return false;
  });
  for (auto& [canvas, t] : top) out.tops.push_back(t);
  for (const UiPanel* p : out.shown) {
    const GameObject* o = &p->game_object();
    const GameObject* t = top[canvas_of(*o)];
    bool holds_top = false;  // a panel stays drawn under one opened inside it
    // Climbs from the top panel: if this one is found on the way, it encloses the top and isn't
    // covered.
    for (const GameObject* a = t; a && !holds_top; a = a->parent()) holds_top = a == o;
    if (!holds_top) out.covered.push_back(o);
  }
  return out;
}

}  // namespace

const UiPanel::Stack& UiPanel::stack(const World& w) {
  KeptStack& kept = w.derived<KeptStack>();
  if (!kept.built || kept.version != w.hierarchy_version()) {
    kept.stack = work_out_stack(w);
    kept.version = w.hierarchy_version();
    kept.built = true;
  }
  // The reference points into the kept copy, so a later rebuild changes what the caller sees.
  return kept.stack;
}

bool UiPanel::under(const GameObject& o, const std::vector<const GameObject*>& covered) {
  if (covered.empty()) return false;
  for (const GameObject* p = &o; p; p = p->parent())
    if (std::find(covered.begin(), covered.end(), p) != covered.end()) return true;
  return false;
}

bool UiPanel::hears_keys(const GameObject& o, const Stack& s) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    const UiPanel* panel = p->get<UiPanel>();
    // The nearest shown panel decides alone: buttons of a panel enclosing the top one hear no
    // keys, though in_open_panel still accepts them.
    if (panel && shown_panel(*panel)) return std::find(s.tops.begin(), s.tops.end(), p) != s.tops.end();
  }
  return true;
}

bool UiPanel::in_open_panel(const GameObject& o, const Stack& s) {
  if (under(o, s.covered)) return false;
  for (const GameObject* p = &o; p; p = p->parent())
    if (const UiPanel* panel = p->get<UiPanel>(); panel && shown_panel(*panel)) return true;
  return false;
}

GameObject* UiPanel::view_in_front(const World& w) {
  const UiPanel* best = nullptr;
  // Compares across all canvases, skipping panels without a view.
  for (const UiPanel* p : stack(w).shown) {
    if (!p->view.get()) continue;
    if (!best || p->game_object().shown_serial() > best->game_object().shown_serial()) best = p;
  }
  return best ? best->view.get() : nullptr;
}

}  // namespace sky
