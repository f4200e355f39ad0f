// "LevelSelection": a plain level picker reached from the menu's ALL LEVELS button: every level,
// a row per mode, open ones lead through the loading screen into the level, closed ones carry a lock.
// The grid sits in the middle of the space under the title and fits the shortest window shape
// (1280x400 reads as 1717x537 canvas units) and the narrowest (4:3, 1109 units wide).
#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/level_play/lock_reason.hpp"
#include "game/scene_flow/level_picker.hpp"
#include "game/scene_flow/open_scene_manager.hpp"
#include "game/scenes/scene_builders.hpp"
#include "game/scenes/toast_builder.hpp"
#include "game/scenes/ui_builder.hpp"
#include "game/shared/scene_names.hpp"

namespace sky {
namespace {

constexpr float kRowPitch = 135;  // one mode: its title, then its buttons (three modes' rows)
constexpr float kTitleHeight = 55;  // the part of a row the title takes
constexpr float kLevelWidth = 110;
constexpr float kLevelPitch = 130;

// Level `i` (0-based) of a mode whose row starts `top` units down the grid.
void build_level_button(UiBuilder& ui, GameObject& grid, LevelPicker& picker, const ModeRecord& mode, int i, float top,
                        float pitch) {
  const int level = mode.firstLevel + i;
  const std::string n = "Level" + std::to_string(level);
  const glm::vec2 size{kLevelWidth, pitch - kTitleHeight};
  Button& b = ui.button(n, &grid, {0.5f, 0}, {-3.5f * kLevelPitch + i * kLevelPitch, top + kTitleHeight - 20 + size.y / 2},
                        size, std::to_string(i + 1), nullptr, "");
  b.add_listener([&picker, level] { picker.PlayLevel(level); });
  picker.levelButtons.push_back(&b);
  // The closed level: a shade and a lock over the button, pressed for what opens it.
  GameObject& lock = ui.node(n + "Lock", &b.game_object(), {0.5f, 0.5f}, {0, 0}, size);
  Image& shade = lock.add<Image>();
  shade.color = {0, 0, 0, 0.5f};
  shade.raycast_target = false;
  lock.add<Button>().add_listener([&picker, level] { picker.tellLock(level); });
  ui.image(n + "LockIcon", &lock, {0.5f, 0.5f}, {30, 0}, {30, 30}, "lock", kGold).raycast_target = false;
  lock.set_active(false);
  picker.lockMarks.push_back(&lock);
}

}  // namespace

void build_level_selection_scene(World& w) {
  w.render_settings().clear_r = 0.05f, w.render_settings().clear_g = 0.09f, w.render_settings().clear_b = 0.16f;
  UiBuilder ui(w);
  auto& canvas = w.create_object("LevelSelectionCanvas");
  canvas.add<Canvas>().keyboard_navigation = true;
  canvas.add<UiRect>().stretch = true;
  auto& picker = canvas.add<LevelPicker>();
  auto& opener = canvas.add<OpenSceneManager>();
  ui.label("Title", &canvas, {0.5f, 0}, {0, 50}, {520, 70}, "CHOOSE A LEVEL", 52).bold = true;
  Button& back = ui.button("Back", &canvas, {0, 0}, {110, 50}, {160, 64}, "BACK", nullptr, "");
  back.add_listener([&opener] { opener.OpenScene(scene_names::kSelectHelicopter); });
  back.game_object().add<KeyShortcut>("back");  // Esc or the pad's B
  GameObject& coin_panel = ui.node("Coins", &canvas, {1, 0}, {-150, 50}, {240, 60});
  coin_panel.add<Image>().color = kPanel;
  ui.image("CoinIcon", &coin_panel, {0, 0.5f}, {32, 0}, {40, 40}, "coin", kGold);
  picker.coins = &ui.label("CoinText", &coin_panel, {0.5f, 0.5f}, {20, 0}, {160, 50}, "0", 30, TextAlign::Right);

  // Centred in the space under the title (which ends 85 units down).
  // More than three modes share the three rows' height.
  const ModeTable& modes = LevelProgression::modes();
  const float pitch = std::min(kRowPitch, 3 * kRowPitch / static_cast<float>(std::max(modes.size(), 1)));
  GameObject& grid = ui.node("LevelGrid", &canvas, {0.5f, 0.5f}, {0, 45}, {1060, 3 * kRowPitch - 20});
  for (int mode = 0; mode < modes.size(); ++mode) {
    const float top = mode * pitch;
    const float y = top + 17;
    const std::string n = "Mode" + std::to_string(mode);
    ui.label(n, &grid, {0.5f, 0}, {0, y}, {270, 34}, LockReason::mode_title(mode), 30).bold = true;
    // A closed mode: a lock before its title and, at the row's right, the win that opens it.
    Image& lock = ui.image(n + "Lock", &grid, {0.5f, 0}, {-155, y}, {30, 30}, "lock", kGold);
    lock.raycast_target = false;
    lock.game_object().set_active(false);
    picker.modeLocks.push_back(&lock.game_object());
    Text& reason = ui.label(n + "Reason", &grid, {1, 0}, {-170, y}, {340, 30}, "", 19, TextAlign::Right);
    reason.color = kGold;
    picker.modeReasons.push_back(&reason);
    for (int i = 0; i < modes.at(mode)->levelCount; ++i) build_level_button(ui, grid, picker, *modes.at(mode), i, top, pitch);
  }
  build_toast(ui, w);
}

}  // namespace sky
