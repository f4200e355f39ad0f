#pragma once
// What the rewards add to the gameplay interface: the level-end bonus behind the result panel's
// "CLAIM x2" (a rewarded advert, paid through the scene's RewardManager) and the ammunition shop
// opened from the pause panel.
namespace sky {

class GameManager;
class GameObject;
class UiBuilder;

void add_gameplay_reward_parts(UiBuilder& ui, GameObject& canvas, GameManager& gm, GameObject& pause_box);

}  // namespace sky
