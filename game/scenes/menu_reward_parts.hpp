#pragma once
// Pieces the menu's reward panels share: a panel with its box, a burst of pictures, a
// watch-advert button that asks for a given reward kind, the sun rays behind a prize.
#include <initializer_list>
#include <string>

#include "game/scenes/select_helicopter_parts.hpp"

namespace sky {

class ParticleImage;
class RewardManager;
class RewaredAdsEvents;

struct RewardPanel {
  GameObject& panel;  // full screen, under the menu's reward panels; inactive until opened
  GameObject& box;
  Button* close = nullptr;  // a popup's is null
};

// A closable panel over the menu, opened by `opener`; Esc closes it too.
RewardPanel reward_panel(MenuScene& m, const std::string& name, glm::vec2 size, const std::string& title, Button* opener);
// A dimmed cover with a box inside `parent` (a result shown over a panel); inactive.
RewardPanel reward_popup(MenuScene& m, GameObject& parent, const std::string& name, glm::vec2 size);
// `count` pictures that burst out from `pos` of `parent` when played.
ParticleImage& picture_burst(UiBuilder& ui, const std::string& name, GameObject& parent, glm::vec2 pos, int count,
                             std::initializer_list<const char*> sprites, std::initializer_list<glm::vec4> colours, float size);
// Slowly turning rays behind a prize picture.
void prize_rays(UiBuilder& ui, GameObject& parent, glm::vec2 pos, float size);
// The panel's link to the advert service: while the panel is open, an advert watched to its end
// pays through the scene's dispatcher.
RewaredAdsEvents& panel_advert_events(GameObject& panel, RewardManager& dispatcher);
// A button that sets reward kind `kind` on the dispatcher and asks `events` for an advert.
Button& watch_advert_button(UiBuilder& ui, const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 pos,
                            glm::vec2 size, const std::string& caption, int kind, RewaredAdsEvents& events);

void build_menu_daily_reward(MenuScene& m);
void build_menu_spin_wheel(MenuScene& m, RewardManager& dispatcher);
void build_menu_lottery(MenuScene& m, RewardManager& dispatcher);
void build_menu_coin_shop(MenuScene& m, RewardManager& dispatcher);

}  // namespace sky
