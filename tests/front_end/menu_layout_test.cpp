// The menu's panels at the window shapes the HUD is held to (16:9, 4:3, 21:9 and a short
// 1280x400 strip): on every panel the pieces stay clear of each other and inside the window,
// and a dialog's pieces stay inside its box.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/render/camera_math.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/mode_selection.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

// Width and height are window pixels; the layout is measured in canvas units, which
// canvas_size_for_screen derives from them.
struct Shape {
  const char* name;
  int w, h;
};
constexpr Shape kShapes[] = {{"16x9", 1280, 720}, {"4x3", 800, 600}, {"21x9", 2560, 1080}, {"1280x400", 1280, 400}};

// Pieces drawn over others on purpose: shades, the invisible stand pad, frames and badges on
// the picture they mark.
const std::set<std::string> kOverlays = [] {
  // Pieces are matched by object name, and a listed one is left out of the frame check as well as
  // the overlap check. A new piece that is meant to lie over another has to be added here, or it
  // is reported as an overlap.
  std::set<std::string> names = {"HomeShade",        "TrackPad",         "ModeCompleted",    "BigMode0Selected",
                                 "BigMode1Selected", "BigMode2Selected", "DisplayAvatarBack"};
  for (int i = 0; i < 8; ++i) names.insert("Thumb" + std::to_string(i) + "Shown");
  return names;
}();

bool shown(const GameObject& o) { return o.active_in_hierarchy() && !o.destroy_pending(); }

// Unites the object's own rectangle with those of its shown descendants, so a caption spilling out
// of a button counts as part of the button. The object itself must have a UiRect. A child without
// one is passed over together with everything beneath it.
Rect2 bounds(const GameObject& o) {
  Rect2 r = o.get<UiRect>()->canvas_rect();
  for (GameObject* c : o.children())
    if (shown(*c) && c->get<UiRect>()) {
      const Rect2 cr = bounds(*c);
      r.min = glm::min(r.min, cr.min);
      r.max = glm::max(r.max, cr.max);
    }
  return r;
}
// Half a unit of shared space is forgiven, so neighbours that touch or differ by rounding do not
// count. Spans 0 to 100 and 100 to 200 are apart because 100 < 99.5 is false; if the first reached
// 101, 100 < 100.5 would make them overlap.
bool overlap(const Rect2& a, const Rect2& b) {
  return a.min.x < b.max.x - 0.5f && b.min.x < a.max.x - 0.5f && a.min.y < b.max.y - 0.5f && b.min.y < a.max.y - 0.5f;
}
// The same half unit is allowed on each side: an edge at -0.5 still fits a frame starting at 0,
// one at -0.6 does not.
bool inside(const Rect2& in, const Rect2& out) {
  return in.min.x >= out.min.x - 0.5f && in.min.y >= out.min.y - 0.5f && in.max.x <= out.max.x + 0.5f && in.max.y <= out.max.y + 0.5f;
}
// Coordinates are cut toward zero for the message, so an edge at -0.7 prints as 0.
std::string str(const Rect2& r) {
  return "(" + std::to_string(int(r.min.x)) + "," + std::to_string(int(r.min.y)) + ")-(" + std::to_string(int(r.max.x)) + "," +
         std::to_string(int(r.max.y)) + ")";
}

// The layout rule for the shown pieces directly under `container`, inside `frame`.
void check(GameObject* container, const Rect2& frame, const std::string& where, std::vector<std::string>& faults) {
  // A null or hidden container adds no fault, which lets the caller name every panel in every
  // state and have just the visible ones measured.
  if (!container || !shown(*container)) return;
  std::vector<std::pair<std::string, Rect2>> pieces;
  for (GameObject* p : container->children()) {
    const UiRect* r = p->get<UiRect>();
    // A stretched piece takes its size from its parent and would overlap all its siblings, so it
    // is left out, as are pieces without a rectangle.
    if (!r || r->stretch || !shown(*p) || kOverlays.count(p->name())) continue;
    pieces.push_back({p->name(), bounds(*p)});
  }
  // The inner loop starts at i + 1, so a pair is compared once and no piece is compared with
  // itself.
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!inside(pieces[i].second, frame)) faults.push_back(where + ": " + pieces[i].first + " " + str(pieces[i].second) + " leaves " + str(frame));
    for (size_t j = i + 1; j < pieces.size(); ++j)
      if (overlap(pieces[i].second, pieces[j].second))
        faults.push_back(where + ": " + pieces[i].first + " overlaps " + pieces[j].first);
  }
}

// Opens the menu once per state and then resizes that same canvas to each shape. Faults are
// gathered and reported together at the end, so one run shows every state and shape that breaks
// the rule.
TEST(MenuLayout, EveryPanelFitsEveryWindowShape) {
  struct State {
    const char* name;
    std::function<void(MenuWorld&)> open;
  };
  const State states[] = {
      {"home", [](MenuWorld&) {}},
      {"hangar locked", [](MenuWorld& m) { MainMenuUI::instance->PLayMode(); m.frames(1); Bindings::global().call(*m.w.find_behaviour("jetsLockingUnlocking"), "nextJet"); }},
      {"hangar owned", [](MenuWorld&) { MainMenuUI::instance->PLayMode(); }},
      {"mode list", [](MenuWorld&) { MainMenuUI::instance->modeselection->set_active(true); }},
      {"mode page", [](MenuWorld& m) { MainMenuUI::instance->modeselection->set_active(true); m.frames(1); modeSelection::instance->modeBtn(0); Bindings::global().call(*m.w.find_behaviour("MissionsSelect"), "Miss1"); }},
      {"mode page locked", [](MenuWorld& m) { MainMenuUI::instance->modeselection->set_active(true); m.frames(1); modeSelection::instance->modeBtn(1); }},
      {"level list", [](MenuWorld&) { MainMenuUI::instance->Levelselection->set_active(true); }},
      {"settings", [](MenuWorld&) { MainMenuUI::instance->SettingOn(); }},
      {"exit", [](MenuWorld&) { MainMenuUI::instance->ExitPanelOn(); }},
      {"free coins", [](MenuWorld&) { MainMenuUI::instance->freecoinBtn(); }},
      {"profile", [](MenuWorld& m) { m.w.find_behaviour("Avatar")->game_object().set_active(true); }},
      {"pilot id", [](MenuWorld& m) { m.w.find_behaviour("Profile")->game_object().set_active(true); }},
      {"loading", [](MenuWorld& m) { MainMenuUI::instance->LoadingwithBanner->set_active(true); }},
  };
  std::vector<std::string> faults;
  for (const State& s : states) {
    MenuWorld m;
    // Without this key the profile dialog opens by itself and would lie over the state being
    // measured.
    m.store().set_int("avatar1", 1);
    m.store().set_int("2", 1);
    m.open_menu();
    s.open(m);
    // Gives the panels just switched on two frames to settle before their rectangles are read.
    m.frames(2);
    for (const Shape& shape : kShapes) {
      const glm::vec2 size = canvas_size_for_screen(shape.w, shape.h);
      Canvas* c = m.w.find("MenuCanvas")->get<Canvas>();
      // The size is written straight to the canvas and no frame follows, so the rectangles read
      // below have to be worked out from the canvas's current size.
      c->width = size.x;
      c->height = size.y;
      const Rect2 screen{{0, 0}, size};
      const std::string where = std::string(s.name) + " at " + shape.name;
      for (const char* panel : {"MainMenuPanel", "HeliSelection", "modeselection", "challangeMode", "Levelselection",
                                "LoadingwithBanner"})
        if (GameObject* p = m.w.find(panel); p && shown(*p)) {
          // Only the panel on top is seen whole; those beneath are covered by it.
          check(p, screen, where + " " + panel, faults);
        }
      for (const char* box : {"settingPanelBox", "ExitPanelBox", "FreeCoinPanelBox", "AvatarPanelBox", "ProfilePanelBox"})
        if (GameObject* b = m.w.find(box); b && shown(*b)) {
          // The box is measured by its own rectangle, not by bounds, which would grow to include a
          // piece sticking out and so hide the very fault that check looks for.
          const Rect2 br = b->get<UiRect>()->canvas_rect();
          if (!inside(br, screen)) faults.push_back(where + ": " + box + " " + str(br) + " leaves the window");
          check(b, br, where + " " + box, faults);
        }
      // These groups lie deeper than the direct children checked above, so their pieces are held
      // to the group's own rectangle in a separate pass.
      for (const char* group : {"ScrollView", "ObjectivePanel", "StatsPanel", "Preview"})
        if (GameObject* g = m.w.find(group)) check(g, g->get<UiRect>()->canvas_rect(), where + " " + group, faults);
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST(MenuLayout, PagesOverTheHangarHideIt) {
  // The hangar stays up under the mode list, the mode page and the level list; a see-through
  // page shows its name, bars and buttons as ghosts among the page's own.
  MenuWorld m;
  // The pages are never shown here: the background colour is read from the loaded scene, so no
  // panel has to be opened.
  m.open_menu();
  for (GameObject* page : {MainMenuUI::instance->modeselection.get(), MainMenuUI::instance->challangeMode.get(),
                           MainMenuUI::instance->Levelselection.get()}) {
    ASSERT_NE(page, nullptr);
    const Image* back = page->get<Image>();
    ASSERT_NE(back, nullptr) << page->name();
    // The comparison is exact, because any alpha below 1 lets the hangar show through.
    EXPECT_EQ(back->color.a, 1.0f) << page->name();
  }
}

}  // namespace
}  // namespace sky::test
