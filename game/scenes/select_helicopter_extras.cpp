// What other parts of the game add to the menu scene, in one place: the services that run at
// every menu start (the remote configuration fetch), the reward panels behind the home screen's
// daily, spin, lottery and shop buttons (built under `m.rewardPanels`, which sits over home and
// under the loading cover), the picture quality choice and the controls layout editor.
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/graphics_quality.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/shared/scene_names.hpp"
#include "game/scenes/select_helicopter_parts.hpp"
#include "game/services/remote_config_fetch.hpp"

namespace sky {

void add_menu_scene_extras(MenuScene& m) {
  m.canvas.add<RemoteConfigFetch>();  // the remote switches are fetched at every menu start
  m.rewardPanels = &m.ui.fill("RewardPanels", &m.canvas);
  build_menu_reward_panels(m);

  // Picture quality: each button asks the quality keeper by name, so the choice works as soon
  // as one is in the scene (and is logged once until then).
  for (int i = 0; i < 3; ++i) {
    World* w = &m.w;
    m.qualityButtons[i]->add_listener([w, i] {
      if (Behaviour* q = w->find_behaviour("GraphicsQualityManager"))
        Bindings::global().call(*q, "SetQuality", {std::to_string(i)});
      else
        Log::once("menu-no-quality", "no picture quality keeper in this scene");
    });
  }
  // The lit button is the player's choice, or until there is one the level the machine runs at.
  World* w = &m.w;
  const std::array<Button*, 3> buttons = m.qualityButtons;
  auto mark = [w, buttons] {
    auto chosen = parse_graphics_quality(keys::graphicsQuality.get(w->store()));
    if (!chosen) chosen = w->graphics_quality_in_force();
    for (int i = 0; i < 3; ++i)
      if (Image* face = buttons[i]->game_object().get<Image>())
        face->color = chosen && static_cast<int>(*chosen) == i ? kButton : glm::vec4(0.1f, 0.2f, 0.36f, 0.92f);
  };
  for (Button* b : buttons) b->add_listener(mark);
  mark();
  // The controls layout editor is a scene of its own.
  m.controlsLayoutButton->add_listener([w] { w->scenes().load(scene_names::kControlsLayout); });
}

}  // namespace sky
