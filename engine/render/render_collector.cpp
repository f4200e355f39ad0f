#include "engine/render/render_collector.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/render/environment_looks.hpp"
#include "engine/render/ground_surface.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {
namespace {

// The look a name asks for; the default look (and a log line once) for a name nobody registered.
const EnvironmentLook& look_of(const std::string& name) {
  if (name.empty()) return EnvironmentLooks::default_look();
  if (const EnvironmentLook* l = EnvironmentLooks::find(name)) return *l;
  Log::once("look:" + name, "no environment look is registered as \"" + name + "\": drawing the default look");
  return EnvironmentLooks::default_look();
}

SpriteHandle sprite_of(const std::string& name) {
  if (name.empty()) return {};
  if (SpriteHandle s = SpriteRegistry::find(name)) return s;
  Log::once("sprite:" + name, "no picture is registered as \"" + name + "\": drawing a plain panel");
  return {};
}

UiFillMethod fill_of(FillMethod m) {
  switch (m) {
    case FillMethod::None: return UiFillMethod::None;
    case FillMethod::Horizontal: return UiFillMethod::Horizontal;
    case FillMethod::Vertical: return UiFillMethod::Vertical;
    case FillMethod::Radial360: return UiFillMethod::Radial360;
  }
  return UiFillMethod::None;
}

UiTextAlign align_of(TextAlign a) {
  switch (a) {
    case TextAlign::Left: return UiTextAlign::MiddleLeft;
    case TextAlign::Center: return UiTextAlign::MiddleCenter;
    case TextAlign::Right: return UiTextAlign::MiddleRight;
  }
  return UiTextAlign::MiddleCenter;
}

// The focus ring: a frame just outside the element that leaves its face and words as they are,
// a dark line against the face and a bright one outside it, blue-white around light faces (a
// yellow BUY) and warm yellow around dark ones, so it reads on every face and every backdrop.
void focus_frame(glm::vec2 pos, glm::vec2 size, bool light_face, int order, std::vector<UiDraw>& out) {
  const glm::vec4 bright = light_face ? glm::vec4(0.55f, 0.9f, 1.0f, 1) : glm::vec4(1.0f, 0.86f, 0.35f, 1);
  const struct { float inset, width; glm::vec4 colour; } lines[] = {{0, 2, {0.02f, 0.03f, 0.06f, 0.9f}}, {2, 3, bright}};
  for (const auto& l : lines) {
    const glm::vec2 p = pos - glm::vec2(l.inset + l.width), s = size + glm::vec2(2 * (l.inset + l.width));
    out.push_back(UiDraw::rect(p, {s.x, l.width}, l.colour, order));
    out.push_back(UiDraw::rect({p.x, p.y + s.y - l.width}, {s.x, l.width}, l.colour, order));
    out.push_back(UiDraw::rect({p.x, p.y + l.width}, {l.width, s.y - 2 * l.width}, l.colour, order));
    out.push_back(UiDraw::rect({p.x + s.x - l.width, p.y + l.width}, {l.width, s.y - 2 * l.width}, l.colour, order));
  }
}

// Draws one UI object and then its children, depth first, in hierarchy order. `parent_rect` is
// the canvas rect of the nearest parent with a UiRect or a Canvas. Each component is looked up
// once: every lookup asks each of the object's behaviours what it is, for every UI object every
// frame.
void walk_ui(GameObject& o, int order, const Rect2& parent_rect, std::vector<UiDraw>& out, bool is_canvas_root,
             const std::vector<const GameObject*>& covered) {
  if (!o.active_self() || o.destroy_pending()) return;
  if (!covered.empty() && std::find(covered.begin(), covered.end(), &o) != covered.end()) return;
  Rect2 children_rect = parent_rect;
  if (const Canvas* c = o.get<Canvas>()) {
    if (!is_canvas_root) return;  // a nested canvas draws in its own sorting order
    children_rect = {{0, 0}, {c->width, c->height}};
  }
  if (UiRect* r = o.get<UiRect>()) {
    const Rect2 rect = r->canvas_rect_in(parent_rect);
    children_rect = rect;
    const glm::vec2 pos = rect.min, size = rect.max - rect.min;
    glm::vec4 dim{1};
    bool ring = false;
    if (Button* b = o.get<Button>(); b && b->is_active_and_enabled()) {
      if (!b->interactable) dim = {0.6f, 0.6f, 0.6f, 0.7f};
      else if (b->pressed) dim = {0.8f, 0.8f, 0.8f, 1};
      else if (b->focused) dim = {1.15f, 1.15f, 1.15f, 1};
      ring = b->focused && b->interactable && b->focusable;
    }
    InputField* field = o.get<InputField>();
    if (field && !field->is_active_and_enabled()) field = nullptr;
    if (field && field->highlighted && !field->focused) ring = true;
    Slider* slider = o.get<Slider>();
    if (slider && !slider->is_active_and_enabled()) slider = nullptr;
    if (ring) {
      const Image* face = o.get<Image>();
      const bool has_face = face && face->is_active_and_enabled() && face->color.a > 0.05f;
      const glm::vec3 c = has_face ? glm::vec3(face->color) : glm::vec3(0);
      focus_frame(pos, size, 0.3f * c.r + 0.55f * c.g + 0.15f * c.b > 0.55f, order, out);
    } else if (slider && slider->focused) {
      // A slider has no face to cover the ring: a faint band behind its whole track instead.
      out.push_back(UiDraw::rect(pos - glm::vec2(8, 4), size + glm::vec2(16, 8), {1.0f, 0.86f, 0.35f, 0.3f}, order, size.y * 0.5f));
    }
    if (Image* img = o.get<Image>(); img && img->is_active_and_enabled()) {
      UiDraw d = UiDraw::image(pos, size, sprite_of(img->sprite), img->color * dim, order);
      d.fill_method = fill_of(img->fill_method);
      d.fill_amount = img->fill_amount;
      d.rotation_degrees = img->rotation_degrees;
      // Plain panels get soft corners, modest on large boxes; those that fill their parent keep
      // square ones (a screen dim would show the scene through rounded corners).
      if (!d.sprite) d.corner_radius = r->stretch ? 0 : std::min(std::min(size.x, size.y) * 0.18f, 22.0f);
      else d.preserve_aspect = true;
      out.push_back(d);
    }
    if (Slider* s = slider) {
      const float range = s->max_value - s->min_value;
      const float t = range > 0 ? (s->value() - s->min_value) / range : 0;
      out.push_back(UiDraw::rect(pos + glm::vec2(0, size.y * 0.35f), {size.x, size.y * 0.3f}, {0.1f, 0.12f, 0.16f, 0.8f}, order, size.y * 0.15f));
      out.push_back(UiDraw::rect(pos + glm::vec2(0, size.y * 0.35f), {size.x * t, size.y * 0.3f}, {0.95f, 0.7f, 0.15f, 1}, order, size.y * 0.15f));
      // The knob: the slider's picture when it names one, else a plain disc.
      const glm::vec2 knob_pos = pos + glm::vec2(size.x * t - size.y * 0.5f, 0);
      if (!s->show_handle) {
      } else if (SpriteHandle knob = sprite_of(s->knob_sprite)) {
        out.push_back(UiDraw::image(knob_pos, {size.y, size.y}, knob, {1, 1, 1, 1}, order));
      } else {
        out.push_back(UiDraw::rect(knob_pos, {size.y, size.y}, {1, 1, 1, 1}, order, size.y * 0.5f));
      }
    }
    if (InputField* f = field) {
      out.push_back(UiDraw::rect(pos, size, {0.02f, 0.04f, 0.08f, 0.85f}, order, 8));
      const std::string shown = f->text() + (f->focused ? "|" : "");
      UiDraw d = UiDraw::label(pos + glm::vec2(12, 0), size - glm::vec2(24, 0), shown, size.y * 0.55f, {1, 1, 1, 1},
                               UiTextAlign::MiddleLeft, order);
      d.wrap = false;
      out.push_back(std::move(d));
    }
    if (Text* t = o.get<Text>(); t && t->is_active_and_enabled() && !t->text.empty()) {
      UiDraw d = UiDraw::label(pos, size, t->text, t->font_size, t->color * dim, align_of(t->align), order);
      d.bold = t->bold;
      d.outline_colour = {0, 0, 0, 0.55f * t->color.a};
      d.outline_width = t->font_size > 30 ? 2.0f : 1.2f;
      out.push_back(std::move(d));
    }
  }
  for (size_t i = 0; i < o.children().size(); ++i) walk_ui(*o.children()[i], order, children_rect, out, false, covered);
}

// The world matrix, as Transform::world_matrix gives it, with the parents' matrices kept for the
// rest of the frame: the parts of an aircraft share their body's.
using MatrixMemo = std::unordered_map<const GameObject*, glm::mat4>;
glm::mat4 world_matrix(const GameObject& o, MatrixMemo& memo) {
  const GameObject* p = o.parent();
  if (!p) return o.transform().local_matrix();
  auto it = memo.find(p);
  if (it == memo.end()) it = memo.emplace(p, world_matrix(*p, memo)).first;
  return it->second * o.transform().local_matrix();
}

}  // namespace

void RenderCollector::collect(World& world, int width, int height, RenderList& out) {
  out.clear();
  const RenderSettings& settings = world.render_settings();
  out.clear_colour = {settings.clear_r, settings.clear_g, settings.clear_b, 1};
  out.time_seconds = static_cast<float>(world.time().time());

  const GroundSurface* ground = nullptr;
  world.for_each_object_component<GroundSurface>([&](GroundSurface& g) {
    const GameObject& o = g.game_object();
    if (!o.destroy_pending() && o.active_in_hierarchy() && g.is_active_and_enabled()) ground = &g;
    return false;
  });
  out.environment = look_of(!settings.skybox.empty() ? settings.skybox : ground ? ground->look : std::string());
  out.environment.ground = ground ? ground->terrain : TerrainHandle{};

  if (Camera* cam = Camera::drawn(world)) out.camera = cam->view();

  if (out.camera) {
    // Each kind fills its own list, so the three walks may go one after the other (no class is
    // more than one of them).
    const auto shown = [](const Behaviour& b) {
      const GameObject& o = b.game_object();
      return b.is_active_and_enabled() && !o.destroy_pending() && o.active_in_hierarchy();
    };
    MatrixMemo memo;
    for (MeshRenderer* mr : world.components<MeshRenderer>()) {
      if (!mr->mesh || !shown(*mr)) continue;
      MeshDraw d;
      d.mesh = mr->mesh;
      d.model = world_matrix(mr->game_object(), memo);
      d.tint = mr->draw_colour();
      out.meshes.push_back(d);
    }
    for (ParticleEmitter* pe : world.components<ParticleEmitter>())
      if (shown(*pe)) pe->append_particles(out.particles);
    for (LineRenderer* lr : world.components<LineRenderer>())
      if (shown(*lr)) out.lines.push_back({lr->from, lr->to, lr->colour, lr->width, lr->additive});
  }

  collect_ui(world, canvas_size_for_screen(width, height), out);
}

void RenderCollector::collect_ui(World& world, glm::vec2 canvas_size, RenderList& out) {
  out.canvas_size = canvas_size;
  std::vector<Canvas*> canvases;
  world.for_each_object_component<Canvas>([&](Canvas& c) {
    const GameObject& o = c.game_object();
    if (!o.destroy_pending() && o.active_in_hierarchy() && c.is_active_and_enabled()) canvases.push_back(&c);
    return false;
  });
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sorting_order < b->sorting_order; });
  // A panel shown later covers the older ones of its canvas: they are not drawn at all.
  const std::vector<const GameObject*>& covered = UiPanel::covered(world);
  for (Canvas* c : canvases) {
    c->width = canvas_size.x;
    c->height = canvas_size.y;
    walk_ui(c->game_object(), c->sorting_order, {{0, 0}, {c->width, c->height}}, out.ui, true, covered);
  }
  add_unsaved_notice(world, canvas_size, out);
}

float RenderCollector::notice_top(const std::vector<UiDraw>& drawn, glm::vec2 canvas_size, glm::vec2 size) {
  // Panel titles are the words a notice must never hide: a first run's privacy panel has its
  // title where the notice used to sit. Next come buttons' and counters' words; the small
  // ones (a mark's distance passing by) do not move it, so it does not jump about in flight.
  constexpr float kTitleFont = 30, kCaptionFont = 24;
  constexpr float kEdge = 12;
  // Under the top strip of panels and banners (over open sky in flight), else at the foot of
  // the window, else at its top; where none is clear, where it hides the least.
  const float tops[] = {192.0f, canvas_size.y - size.y - kEdge, kEdge};
  float best_top = tops[0], least_titles = -1, least_captions = -1;
  for (float top : tops) {
    const float x0 = (canvas_size.x - size.x) / 2, x1 = x0 + size.x, y1 = top + size.y;
    float titles = 0, captions = 0;
    for (const UiDraw& d : drawn) {
      if (d.kind != UiKind::Text || d.text.empty() || d.font_size < kCaptionFont) continue;
      const float w = std::min(x1, d.position.x + d.size.x) - std::max(x0, d.position.x);
      const float h = std::min(y1, d.position.y + d.size.y) - std::max(top, d.position.y);
      if (w > 0 && h > 0) (d.font_size >= kTitleFont ? titles : captions) += w * h;
    }
    if (least_titles < 0 || titles < least_titles || (titles == least_titles && captions < least_captions)) {
      best_top = top;
      least_titles = titles;
      least_captions = captions;
    }
    if (titles == 0 && captions == 0) break;
  }
  return best_top;
}

void RenderCollector::add_unsaved_notice(World& world, glm::vec2 canvas_size, RenderList& out) {
  // Progress that does not reach the disk is the one failure the player must hear of, in every
  // scene: the store keeps retrying and the notice goes once a save works again. A store file
  // that could not be opened at all keeps the notice up for the whole run.
  const PreferenceStore& store = world.store();
  const bool kept_nothing = store.keeps_nothing();
  if (store.unsaved_change_count() == 0 && !kept_nothing) return;
  constexpr int kAboveEverything = 100000;
  const std::string text = kept_nothing ? "Progress will not be kept this run: " + store.save_problem() + "."
                                        : "Progress cannot be saved right now. The game keeps trying.";
  // A long reason with its file path wraps onto more lines.
  const float height = kept_nothing ? 64.0f : 50.0f;
  const glm::vec2 size{std::min(kept_nothing ? 900.0f : 620.0f, canvas_size.x - 40.0f), height};
  const glm::vec2 pos{(canvas_size.x - size.x) / 2, notice_top(out.ui, canvas_size, size)};
  out.ui.push_back(UiDraw::rect(pos, size, {0.55f, 0.06f, 0.06f, kept_nothing ? 1.0f : 0.9f}, kAboveEverything, 10.0f));
  out.ui.push_back(UiDraw::label(pos + glm::vec2(12, 6), size - glm::vec2(24, 12), text, kept_nothing ? 18 : 20,
                                 {1, 1, 1, 1}, UiTextAlign::MiddleCenter, kAboveEverything));
}

}  // namespace sky
