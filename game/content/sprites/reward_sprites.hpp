#pragma once
// Pictures of the reward panels: the prize wheel and its handle, confetti, the rays behind a prize.

namespace sky {

// Adds the reward pictures (once; later calls do nothing).
void register_reward_sprites();

}  // namespace sky
