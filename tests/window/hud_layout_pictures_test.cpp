// The gameplay HUD and its panels at the window shapes players use (16:9, 4:3, 21:9 and a short
// 1280x400 strip), in play, in a fight with marks pinned to every edge, paused, on the briefing
// and on both result panels. A layout rule is checked on the UI tree at each shape: no two HUD
// pieces (or two pieces of one panel box) overlap, the marks pinned to the edges (the waypoint
// marker with its words, the arrows toward enemies out of view) keep clear of the HUD pieces and
// of each other, and nothing lies outside the window or its box. Where a GL context can be opened the
// frames are also drawn and kept as PNGs in hud_pictures/ beside the test program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "backends/sdl_gl/gl_renderer.hpp"
#include "backends/sdl_gl/sdl_gl_window.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/aircraft/effects/mobile_post_processing.hpp"
#include "game/aircraft/explosion_effect.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "game/content/register_content.hpp"
#include "game/events/player_hit.hpp"
#include "game/level_play/hud_indicator.hpp"
#include "game/level_play/mission_way_point.hpp"
#include "game/scenes/ui_builder.hpp"
#include "tests/level_play/gameplay_world.hpp"

namespace sky {
namespace {

struct Shape {
  const char* name;
  int w, h;
};
constexpr Shape kShapes[] = {{"16x9", 1280, 720}, {"4x3", 800, 600}, {"21x9", 2560, 1080}, {"1280x400", 1280, 400}};

// Containers whose active children are the pieces of one HUD: none may overlap another.
const std::vector<std::string> kHudGroups = {"pnGamePlay", "GameplayPanel", "GameplayButtons", "FireGroup",
                                             "WeaponsGroup", "pnTouchControls"};
// Panel boxes: their pieces stay inside the box and clear of each other.
const std::vector<std::string> kBoxes = {"PauseBox", "BriefingBox", "GameOverBox", "LevelCompleteBox", "RewardRow",
                                         "CoinBalance"};
// The coin burst plays over the award it pays, for a moment.
const std::set<std::string> kEffects = {"CoinAnim"};
// The layers of the marks that follow the view, and which of their marks are pinned to the screen.
const std::vector<std::string> kMarkLayers = {"IndicatorLayer", "WaypointMarkerLayer"};
const std::set<std::string> kPinnedMarks = {"EnemyEdgeArrow", "WaypointMarker"};

bool shown(const GameObject& o) { return o.active_in_hierarchy() && !o.destroy_pending(); }

// By name, shown or not.
GameObject* any_named(World& w, const std::string& name) {
  for (auto& o : w.objects())
    if (o->name() == name && !o->destroy_pending()) return o.get();
  return nullptr;
}

Rect2 unite(Rect2 a, const Rect2& b) {
  a.min = glm::min(a.min, b.min);
  a.max = glm::max(a.max, b.max);
  return a;
}

// A piece's rect with every shown descendant's.
Rect2 bounds(const GameObject& o) {
  Rect2 r = o.get<UiRect>()->canvas_rect();
  for (GameObject* c : o.children())
    if (shown(*c) && c->get<UiRect>()) r = unite(r, bounds(*c));
  return r;
}

bool overlap(const Rect2& a, const Rect2& b) {
  constexpr float e = 0.5f;
  return a.min.x < b.max.x - e && b.min.x < a.max.x - e && a.min.y < b.max.y - e && b.min.y < a.max.y - e;
}
bool inside(const Rect2& inner, const Rect2& outer) {
  constexpr float e = 0.5f;
  return inner.min.x >= outer.min.x - e && inner.min.y >= outer.min.y - e && inner.max.x <= outer.max.x + e &&
         inner.max.y <= outer.max.y + e;
}
std::string str(const Rect2& r) {
  return "(" + std::to_string(int(r.min.x)) + "," + std::to_string(int(r.min.y)) + ")-(" + std::to_string(int(r.max.x)) +
         "," + std::to_string(int(r.max.y)) + ")";
}

struct Piece {
  std::string name;
  Rect2 rect;
};

std::vector<Piece> pieces_of(World& w, const std::vector<std::string>& containers) {
  std::vector<Piece> out;
  for (const std::string& name : containers) {
    GameObject* c = w.find(name);
    if (!c || !shown(*c)) continue;
    for (GameObject* p : c->children()) {
      const UiRect* r = p->get<UiRect>();
      if (!r || r->stretch || !shown(*p) || kEffects.count(p->name())) continue;
      out.push_back({p->name(), bounds(*p)});
    }
  }
  return out;
}

void pairwise(const std::vector<Piece>& ps, const std::string& where, std::vector<std::string>& faults) {
  for (size_t i = 0; i < ps.size(); ++i)
    for (size_t j = i + 1; j < ps.size(); ++j)
      if (overlap(ps[i].rect, ps[j].rect))
        faults.push_back(where + ": " + ps[i].name + " " + str(ps[i].rect) + " overlaps " + ps[j].name + " " + str(ps[j].rect));
}

// Every way the shown UI breaks the layout rule on a canvas of `canvas` units.
std::vector<std::string> layout_faults(World& w, glm::vec2 canvas) {
  GameObject* root = w.find("GameplayCanvas");
  if (!root) return {"no gameplay canvas"};
  Canvas* c = root->get<Canvas>();
  c->width = canvas.x;
  c->height = canvas.y;
  const Rect2 screen{{0, 0}, canvas};
  std::vector<std::string> faults;
  const std::vector<Piece> hud = pieces_of(w, kHudGroups);
  pairwise(hud, "HUD", faults);
  for (const Piece& p : hud)
    if (!inside(p.rect, screen)) faults.push_back("HUD: " + p.name + " " + str(p.rect) + " leaves the window");
  std::vector<Piece> marks;
  for (const Piece& p : pieces_of(w, kMarkLayers))
    if (kPinnedMarks.count(p.name)) marks.push_back(p);
  pairwise(marks, "marks", faults);
  for (const Piece& m : marks) {
    if (!inside(m.rect, screen)) faults.push_back("marks: " + m.name + " " + str(m.rect) + " leaves the window");
    for (const Piece& p : hud)
      if (overlap(m.rect, p.rect)) faults.push_back("marks: " + m.name + " " + str(m.rect) + " over " + p.name + " " + str(p.rect));
  }
  for (const std::string& box_name : kBoxes) {
    GameObject* box = w.find(box_name);
    if (!box || !shown(*box)) continue;
    const Rect2 br = box->get<UiRect>()->canvas_rect();
    if (!inside(br, screen)) faults.push_back(box_name + " " + str(br) + " leaves the window");
    if (const Image* bg = box->get<Image>(); bg && bg->color.a < 0.99f)
      faults.push_back(box_name + " lets what is behind it show through");
    const std::vector<Piece> ps = pieces_of(w, {box_name});
    pairwise(ps, box_name, faults);
    for (const Piece& p : ps)
      if (!inside(p.rect, br)) faults.push_back(box_name + ": " + p.name + " " + str(p.rect) + " leaves its box");
  }
  return faults;
}

// The screens a player meets in a level, each reached from the last.
struct Screen {
  const char* name;
  std::function<void(test::GameplayWorld&)> reach;
};

// A level 2 start past its first seconds, with what a level may bring onto the HUD: its clock
// and its objective banner.
std::unique_ptr<test::GameplayWorld> level_in_play() {
  register_game_content();
  auto g = std::make_unique<test::GameplayWorld>();
  g->prepare(2);
  g->start();
  g->seconds(5);
  for (const char* extra : {"TimerGroup", "ObjectivePanel"})
    if (GameObject* o = any_named(g->w, extra)) o->set_active(true);
  return g;
}

// Targets all round the view, out of it: an edge arrow toward each, along every edge and in
// every corner. They follow the view, as enemies far off nearly do from one frame to the next.
struct EdgeTargets : Behaviour {
  static constexpr const char* kClassName = "EdgeTargets";
  static constexpr int kCount = 16;
  std::vector<GameObject*> targets;
  void on_late_update() override;
};

void EdgeTargets::on_late_update() {
  Camera* cam = Camera::main(world());
  if (!cam) return;
  const Transform& view = cam->transform();
  const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), view.forward()));
  const glm::vec3 up = glm::cross(view.forward(), right);
  for (size_t i = 0; i < targets.size(); ++i) {
    const float a = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(targets.size()));
    targets[i]->transform().set_position(view.position() + view.forward() * 60.0f +
                                         (right * std::cos(a) + up * std::sin(a)) * 1500.0f);
  }
}

// Screen places the waypoint is looked for at: in each corner, mid-edge and behind either side.
std::vector<glm::vec3> waypoint_places(const Transform& view) {
  const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), view.forward()));
  const glm::vec3 up = glm::cross(view.forward(), right);
  const glm::vec3 ahead = view.position() + view.forward() * 300.0f;
  std::vector<glm::vec3> out;
  for (float x : {-1.0f, 0.0f, 1.0f})
    for (float y : {-1.0f, 0.0f, 1.0f})
      if (x != 0 || y != 0) out.push_back(ahead + (right * x + up * y) * 2000.0f);
  for (float side : {-1.0f, 1.0f}) out.push_back(view.position() - view.forward() * 500.0f + right * (side * 60.0f));
  return out;
}

void bring_edge_targets(test::GameplayWorld& g) {
  GameObject& holder = g.w.create_object("EdgeTargets");
  auto& edges = holder.add<EdgeTargets>();
  for (int i = 0; i < EdgeTargets::kCount; ++i) {
    GameObject& t = g.w.create_object("EdgeTarget", &holder);
    t.set_tag("Enemy");
    edges.targets.push_back(&t);
  }
  g.frames(2);
}

MissionWayPoint& waypoint(test::GameplayWorld& g) {
  MissionWayPoint* m = g.w.find_object_of_type<MissionWayPoint>();
  EXPECT_NE(m, nullptr);
  return *m;
}

// The window's shape as the frame driver reports it, with one frame played for the marks.
void take_shape(test::GameplayWorld& g, const Shape& shape) {
  const glm::vec2 canvas = canvas_size_for_screen(shape.w, shape.h);
  Canvas* c = g.w.find("GameplayCanvas")->get<Canvas>();
  c->width = canvas.x;
  c->height = canvas.y;
  g.services.device().set_screen_size(shape.w, shape.h);
  g.frames(1);
}

// The world point, `metres` ahead of the view, that lands on canvas point `at`.
glm::vec3 seen_at(World& w, glm::vec2 canvas, glm::vec2 at, float metres) {
  Camera* cam = Camera::main(w);
  const Transform& view = cam->transform();
  const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), view.forward()));
  const glm::vec3 up = glm::cross(view.forward(), right);
  glm::vec2 offset{0.0f};  // metres right and up of the view's middle
  const float per_unit = metres * 2 * std::tan(glm::radians(cam->field_of_view * 0.5f)) / canvas.y;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 p = view.position() + view.forward() * metres + right * offset.x + up * offset.y;
    const std::optional<glm::vec2> got = world_to_canvas(cam->view(), canvas, p);
    if (!got) break;
    offset += glm::vec2(at.x - got->x, got->y - at.y) * per_unit;
  }
  return view.position() + view.forward() * metres + right * offset.x + up * offset.y;
}

std::vector<Screen> screens() {
  return {
      {"play", [](test::GameplayWorld&) {}},
      {"edges", [](test::GameplayWorld& g) {
         // Arrows all round, and the waypoint up in the corner of the pause button and radar.
         bring_edge_targets(g);
         const Transform& view = Camera::main(g.w)->transform();
         waypoint(g).target->transform().set_position(waypoint_places(view)[2]);
         g.frames(1);
       }},
      {"fight", [](test::GameplayWorld& g) {
         // Guns and a missile away, a blast ahead, and a hit taken from the left.
         GameObject* player = g.level().Player.get();
         WeaponRack* rack = player->get<FlightModel>()->Weapons;
         const Transform& t = player->transform();
         spawn_explosion(g.w, t.position() + t.forward() * 120.0f + glm::vec3(25, 6, 0), 2);
         for (int i = 0; i < 24; ++i) {
           rack->FireGun();
           if (i == 6) rack->FireCurrent();
           g.frames(1);
         }
         player_hit(g.w).emit(PlayerHit{t.position() - glm::cross(glm::vec3(0, 1, 0), t.forward()) * 200.0f, 1});
         g.frames(2);
       }},
      {"crowd", [](test::GameplayWorld& g) {
         // The waypoint in view with enemies under it and to its right: its distance goes left.
         const Canvas* c = g.w.find("GameplayCanvas")->get<Canvas>();
         const glm::vec2 canvas{c->width, c->height}, at = canvas * glm::vec2(0.42f, 0.45f);
         waypoint(g).target->transform().set_position(seen_at(g.w, canvas, at, 600));
         for (glm::vec2 offset : {glm::vec2(0, 70), glm::vec2(110, 0)}) {
           GameObject& e = g.w.create_object("CrowdEnemy");
           e.set_tag("Enemy");
           e.transform().set_position(seen_at(g.w, canvas, at + offset, 400));
         }
         g.frames(1);
       }},
      {"cockpit", [](test::GameplayWorld& g) {
         // The next view: the gun sight and the marks come along.
         if (Behaviour* pc = g.w.find_behaviour("PlayerController")) Bindings::global().call(*pc, "ChangeVieew");
         g.seconds(0.5);
       }},
      {"briefing", [](test::GameplayWorld& g) { g.flow().btn_pause(); g.frames(2); }},
      {"pause", [](test::GameplayWorld& g) {
         if (GameObject* b = g.w.find("Briefing")) b->set_active(false);
         g.frames(2);
       }},
      {"failed", [](test::GameplayWorld& g) {
         g.flow().btn_resume();
         g.flow().GameOver();
         g.seconds(3);
       }},
      {"complete", [](test::GameplayWorld& g) {
         // The won panel, as a level shows it, on the same HUD.
         if (GameObject* o = g.w.find("pnGameOver")) o->set_active(false);
         if (GameObject* o = any_named(g.w, "pnLevelComplete")) o->set_active(true);
         g.seconds(3);
       }},
  };
}

std::filesystem::path picture_dir() {
  const std::filesystem::path p = std::filesystem::current_path() / "hud_pictures";
  std::filesystem::create_directories(p);
  return p;
}

TEST(HudLayout, NothingOverlapsOrLeavesTheWindowAtAnyShape) {
  auto g = level_in_play();
  for (const Screen& s : screens()) {
    s.reach(*g);
    for (const Shape& shape : kShapes) {
      take_shape(*g, shape);
      const glm::vec2 canvas = canvas_size_for_screen(shape.w, shape.h);
      for (const std::string& f : layout_faults(g->w, canvas)) ADD_FAILURE() << s.name << " at " << shape.name << ": " << f;
    }
  }
}

TEST(HudLayout, MarksPinnedToEveryEdgeKeepClearOfThePanelsAndOfEachOther) {
  // Pinned to an edge, the waypoint's caption and distance once sat over the radar, the pause
  // button and the coin box, and the arrows piled onto the enemy counter.
  auto g = level_in_play();
  bring_edge_targets(*g);
  MissionWayPoint& marker = waypoint(*g);
  ASSERT_TRUE(marker.target);
  for (const Shape& shape : kShapes) {
    take_shape(*g, shape);
    const std::vector<glm::vec3> places = waypoint_places(Camera::main(g->w)->transform());
    for (size_t i = 0; i < places.size(); ++i) {
      marker.target->transform().set_position(places[i]);
      g->frames(1);
      const glm::vec2 canvas = canvas_size_for_screen(shape.w, shape.h);
      ASSERT_TRUE(marker.img->game_object().active_in_hierarchy());
      EXPECT_GE(g->w.find_object_of_type<HudIndicator>()->arrows_shown(), EdgeTargets::kCount);
      for (const std::string& f : layout_faults(g->w, canvas))
        ADD_FAILURE() << "waypoint place " << i << " at " << shape.name << ": " << f;
    }
  }
}

// Where the waypoint marker and enemies in view stand, in canvas units from the marker's middle.
struct Crowd {
  const char* name;
  glm::vec2 marker;               // the marker, as a share of the canvas
  std::vector<glm::vec2> enemies;  // from the marker's middle
};

TEST(HudLayout, TheWaypointsDistanceStandsClearOfTheBracketsOfEnemiesInView) {
  // The waypoint's distance hung under the marker over an enemy's bracket there: both follow
  // the world, so only the distance can give way, to a side of the marker that is free.
  auto g = level_in_play();
  MissionWayPoint& marker = waypoint(*g);
  ASSERT_TRUE(marker.target && marker.Distance);
  // Only the enemies placed here are in view.
  for (GameObject* e : g->w.find_all_with_tag("Enemy")) e->set_active(false);
  GameObject& holder = g->w.create_object("CrowdEnemies");
  const std::vector<Crowd> crowds = {
      {"one under", {0.42f, 0.45f}, {{0, 70}}},
      {"under and right", {0.42f, 0.45f}, {{0, 70}, {110, 0}}},
      {"under, right and left", {0.55f, 0.6f}, {{0, 70}, {200, 0}, {-200, 0}}},
      {"under, near the lower edge", {0.3f, 0.78f}, {{0, 66}}},
  };
  for (const Shape& shape : kShapes) {
    take_shape(*g, shape);
    const glm::vec2 canvas = canvas_size_for_screen(shape.w, shape.h);
    for (const Crowd& c : crowds) {
      std::vector<GameObject*> enemies;
      for (size_t i = 0; i < c.enemies.size(); ++i) {
        GameObject& e = g->w.create_object("CrowdEnemy", &holder);
        e.set_tag("Enemy");
        enemies.push_back(&e);
      }
      // Placed afresh each frame as the view moves on, as near enemies stay in view.
      for (int f = 0; f < 3; ++f) {
        const glm::vec2 at = c.marker * canvas;
        marker.target->transform().set_position(seen_at(g->w, canvas, at, 600));
        for (size_t i = 0; i < enemies.size(); ++i)
          enemies[i]->transform().set_position(seen_at(g->w, canvas, at + c.enemies[i], 400));
        g->frames(1);
      }
      const Rect2 distance = marker.Distance->game_object().get<UiRect>()->canvas_rect();
      const std::string where = std::string(c.name) + " at " + shape.name;
      EXPECT_TRUE(inside(distance, {{0, 0}, canvas})) << where << ": " << str(distance);
      int brackets = 0;
      for (auto& o : g->w.objects()) {
        if (o->name() != "EnemyBracket" || !shown(*o)) continue;
        ++brackets;
        EXPECT_FALSE(overlap(distance, bounds(*o))) << where << ": the distance " << str(distance) << " lies over a bracket "
                                                    << str(bounds(*o));
      }
      EXPECT_GE(brackets, static_cast<int>(c.enemies.size())) << where;
      for (const std::string& f : layout_faults(g->w, canvas)) ADD_FAILURE() << where << ": " << f;
      for (GameObject* e : enemies) g->w.destroy(e);
      g->frames(1);
    }
  }
}

// One window at a time (each has its own GL context), the level played again for each.
TEST(HudLayout, PicturesAtEveryShapeFollowTheRule) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::filesystem::path dir = picture_dir();
  NullAudioDevice audio;
  for (const Shape& shape : kShapes) {
    WindowOptions o;
    o.width = shape.w;
    o.height = shape.h;
    o.hidden = true;
    o.vsync = false;
    o.resizable = false;
    std::string error;
    std::unique_ptr<SdlGlWindow> window = SdlGlWindow::create(o, &error);
    if (!window) GTEST_SKIP() << "no GL window: " << error;
    auto renderer = std::make_unique<GlRenderer>(*window);
    ASSERT_EQ(renderer->width(), shape.w) << "the window came out another size";
    ASSERT_EQ(renderer->height(), shape.h);
    auto g = level_in_play();
    MobilePostProcessing::contribute_to_frames(g->w);
    for (const Screen& s : screens()) {
      s.reach(*g);
      FrameDriver driver(g->w, *renderer, audio);
      driver.report_screen_size_to(&g->services.device());
      // The first frame brings the canvas to the window's size; the marks follow it in the next.
      driver.run_frame(1.0 / 60);
      driver.run_frame(1.0 / 60);
      const std::filesystem::path png = dir / (std::string(s.name) + "_" + shape.name + ".png");
      EXPECT_TRUE(renderer->screenshot(png)) << png;
      std::cout << "[ picture  ] " << png.string() << "\n";
      for (const std::string& f : layout_faults(g->w, driver.frame().canvas_size))
        ADD_FAILURE() << s.name << " at " << shape.name << ": " << f;
    }
    renderer.reset();
  }
}

}  // namespace
}  // namespace sky
