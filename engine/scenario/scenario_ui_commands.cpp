// Scenario lines that work the UI as a player does (pointer, typing, sliders) and read what it
// shows (interactable, where a control sits, which picture it shows).
#include <cmath>
#include <cstdio>

#include "engine/core/frame_driver.hpp"
#include "engine/core/world.hpp"
#include "engine/scenario/scenario_runner.hpp"
#include "engine/scenario/scenario_values.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {
namespace {

// Null means the error text is already filled, either by the object lookup or here, so callers
// only have to return false. The caller's word in what ends the message: asking for a slider on an
// object without one gives "has no slider".
template <class T>
T* named_part(World& w, const std::string& path, const char* what, std::string& error) {
  GameObject* o = find_scripted_object(w, path, error);
  if (!o) return nullptr;
  if (T* part = o->get<T>()) return part;
  error = path + " (" + o->name() + ") has no " + what;
  return nullptr;
}

// %g drops trailing zeros, so a point at 12.50, 8 reads as (12.5, 8) in failure messages.
std::string point_text(glm::vec2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%g, %g)", p.x, p.y);
  return buf;
}

// Written as X Y W H, the order `expect rect` takes, rather than as two corners: min (10, 20) and
// max (110, 70) read 10 20 100 50.
std::string rect_text(const Rect2& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%g %g %g %g", r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y);
  return buf;
}

// The walk starts at inner itself, so an object lies within itself. This lets a hit on a child,
// such as a label on a button, count as reaching its parent.
bool within(const GameObject& inner, const GameObject& outer) {
  for (const GameObject* p = &inner; p; p = p->parent())
    if (p == &outer) return true;
  return false;
}

// The canvas a UI object is drawn on, in its own units (the reference size without one).
Rect2 canvas_bounds(GameObject& o) {
  // The nearest canvas going up wins, beginning with the object itself, so a canvas is measured
  // against its own size.
  for (GameObject* p = &o; p; p = p->parent())
    if (auto* c = p->get<Canvas>()) return {{0, 0}, {c->width, c->height}};
  return {{0, 0}, {Canvas::kReferenceWidth, Canvas::kReferenceHeight}};
}

// The error text leaves out the command, and callers put its name in front. The point is written
// only once both numbers have parsed.
bool read_point(const std::string& x, const std::string& y, glm::vec2& out, std::string& error) {
  double px = 0, py = 0;
  if (!parse_double(x, px) || !parse_double(y, py)) return error = "wants X and Y as numbers in canvas units", false;
  out = {static_cast<float>(px), static_cast<float>(py)};
  return true;
}

}  // namespace

// Drags from the centre of the target by (dx, dy) in canvas units. Every refusal comes before the
// press, so a failed drag leaves no button held down. A full drag asks for six frames: one after
// the press, one after each of four moves and one after the release.
bool ScenarioRunner::pointer_path(GameObject& target, float dx, float dy, std::string& error) {
  World& w = *ctx_.world;
  UiRect* r = target.get<UiRect>();
  if (!r) return error = "\"" + target.name() + "\" is no UI element", false;
  const glm::vec2 from = r->canvas_rect().center();
  // A player can only grab what lies on top at that point.
  GameObject* hit = UiPointerRouter::hit_test(w, from);
  // Something drawn over the target, or an empty spot, fails the line and names what was hit. The
  // target's own children pass.
  if (!hit || !within(*hit, target)) {
    error = "the pointer at " + point_text(from) + " reaches " + (hit ? "\"" + hit->name() + "\"" : std::string("nothing")) +
            ", not \"" + target.name() + "\"";
    return false;
  }
  // Down, a few movements a frame apart, and up where the drag ends, as a hand would.
  constexpr int kSteps = 4;
  w.input().note_press();  // as the mouse reports its button, before the UI sees it
  router_.pointer_down(w, 0, from);
  step_frame();
  for (int i = 1; i <= kSteps; ++i) {
    // Each position is measured from the start rather than from the last step, so no rounding adds
    // up: a DX of 40 gives offsets 10, 20, 30 and 40, and the last move already stands where the
    // release happens.
    const float f = static_cast<float>(i) / kSteps;
    router_.pointer_move(w, 0, from + glm::vec2(dx, dy) * f);
    step_frame();
  }
  router_.pointer_up(w, 0, from + glm::vec2(dx, dy));
  step_frame();
  return true;
}

// An empty result means the word is no UI command and the caller may try other families. False
// means it was one and failed with error set, so callers must test for a value before reading the
// bool.
std::optional<bool> ScenarioRunner::ui_command(const std::vector<std::string>& t, std::string& error) {
  World& w = *ctx_.world;
  const std::string& cmd = t[0];
  // Each phase is its own script line and runs no frame; the script advances time in between.
  // These lines use the same router and pointer 0 as drag does.
  if (cmd == "pointer") {
    if (t.size() != 4 || (t[1] != "down" && t[1] != "move" && t[1] != "up"))
      return error = "usage: pointer down|move|up X Y", false;
    glm::vec2 p;
    if (!read_point(t[2], t[3], p, error)) return error = "pointer " + error, false;
    if (t[1] == "down") {
      w.input().note_press();  // as the mouse reports its button, before the UI sees it
      router_.pointer_down(w, 0, p);
    } else if (t[1] == "move") router_.pointer_move(w, 0, p);
    else router_.pointer_up(w, 0, p);
    return true;
  }
  if (cmd == "drag") {
    if (t.size() != 4) return error = "usage: drag Class.field DX DY", false;
    glm::vec2 d;
    if (!read_point(t[2], t[3], d, error)) return error = "drag " + error, false;
    GameObject* o = find_scripted_object(w, t[1], error);
    // A missing object stops here with the error the lookup wrote.
    return o && pointer_path(*o, d.x, d.y, error);
  }
  if (cmd == "type") {
    if (t.size() != 3) return error = "usage: type Class.field \"TEXT\"", false;
    InputField* f = named_part<InputField>(w, t[1], "text field", error);
    if (!f) return false;
    if (!f->is_active_and_enabled()) return error = "the text field " + f->game_object().name() + " is not active", false;
    // A click into the field, everything in it selected, and the text typed over it.
    f->focused = true;
    // Clearing first makes the new text replace the old instead of being added to it. Submitting
    // is left to the separate submit line.
    f->set_text("");
    f->type(t[2]);
    return true;
  }
  if (cmd == "submit") {
    if (t.size() != 2) return error = "usage: submit Class.field", false;
    InputField* f = named_part<InputField>(w, t[1], "text field", error);
    if (!f) return false;
    if (!f->is_active_and_enabled()) return error = "the text field " + f->game_object().name() + " is not active", false;
    f->submit();
    return true;
  }
  if (cmd == "slider") {
    if (t.size() != 3) return error = "usage: slider Class.field VALUE", false;
    double v = 0;
    if (!parse_double(t[2], v)) return error = "slider wants a number", false;
    Slider* s = named_part<Slider>(w, t[1], "slider", error);
    if (!s) return false;
    // A player could not move such a slider, so the value stays untouched. When it is both
    // inactive and not interactable, the message names the latter.
    if (!s->is_active_and_enabled() || !s->interactable)
      return error = "slider " + s->game_object().name() + (s->interactable ? " is not active" : " is not interactable"), false;
    s->set_value(static_cast<float>(v));
    return true;
  }
  return std::nullopt;
}

// Same result convention as ui_command, with the kind of check in t[1], so the line must hold at
// least two words.
std::optional<bool> ScenarioRunner::expect_ui(const std::vector<std::string>& t, std::string& error) {
  World& w = *ctx_.world;
  const std::string& what = t[1];
  if (what == "interactable") {
    if (t.size() != 4 || (t[3] != "true" && t[3] != "false")) return error = "usage: expect interactable Class.field true|false", false;
    GameObject* o = find_scripted_object(w, t[2], error);
    if (!o) return false;
    bool found = false;
    // A button is looked for first, so an object holding both a button and a slider answers for
    // its button. Only the flag is read, not whether the control is active.
    if (auto* b = o->get<Button>()) found = b->interactable;
    else if (auto* s = o->get<Slider>()) found = s->interactable;
    else return error = t[2] + " (" + o->name() + ") holds no button or slider", false;
    if (found == (t[3] == "true")) return true;
    return error = "expected " + t[2] + " (" + o->name() + ") interactable " + t[3] + ", found " + (found ? "true" : "false"), false;
  }
  if (what == "rect") {
    // Four words select the inside form and seven the exact one, counting `expect` and `rect`
    // themselves.
    if (t.size() != 4 && t.size() != 7) return error = "usage: expect rect Class.field inside | expect rect Class.field X Y W H", false;
    if (t.size() == 4 && t[3] != "inside") return error = "usage: expect rect Class.field inside", false;
    UiRect* r = named_part<UiRect>(w, t[2], "place on the screen", error);
    if (!r) return false;
    const Rect2 found = r->canvas_rect();
    if (t.size() == 4) {
      const Rect2 canvas = canvas_bounds(r->game_object());
      constexpr float kSlack = 0.5f;  // rounding of the layout
      // All four edges must hold. With a left canvas edge at 0, a control starting at -0.4 still
      // passes and one at -0.6 fails.
      if (found.min.x >= canvas.min.x - kSlack && found.min.y >= canvas.min.y - kSlack &&
          found.max.x <= canvas.max.x + kSlack && found.max.y <= canvas.max.y + kSlack)
        return true;
      return error = "expected " + t[2] + " inside the canvas " + rect_text(canvas) + ", found " + rect_text(found), false;
    }
    double want[4];
    for (int i = 0; i < 4; ++i)
      if (!parse_double(t[3 + i], want[i])) return error = "expect rect wants X Y W H as numbers", false;
    const double have[4] = {found.min.x, found.min.y, found.max.x - found.min.x, found.max.y - found.min.y};
    bool same = true;
    // Position and size each get half a unit of tolerance: a wanted width of 100 accepts 100.5 but
    // not 100.6.
    for (int i = 0; i < 4; ++i) same = same && std::abs(have[i] - want[i]) <= 0.5;
    if (same) return true;
    return error = "expected " + t[2] + " at " + t[3] + " " + t[4] + " " + t[5] + " " + t[6] + ", found " + rect_text(found), false;
  }
  if (what == "picture") {
    if (t.size() != 4) return error = "usage: expect picture Class.field NAME", false;
    Image* img = named_part<Image>(w, t[2], "picture", error);
    if (!img) return false;
    // The sprite name must match exactly, including case.
    if (img->sprite == t[3]) return true;
    return error = "expected picture " + t[3] + " in " + t[2] + ", found " + (img->sprite.empty() ? "(none)" : img->sprite), false;
  }
  return std::nullopt;
}

}  // namespace sky
