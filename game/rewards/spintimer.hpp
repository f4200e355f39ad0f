#pragma once
// The spin panel's counter and timers: free spins (one a day, one per rewarded advert, one per
// slice that grants another), the shared "SavedDate" countdown, the prize panel and the coin
// count-up after a prize. The wheel itself is SpinWheelManager.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"
#include "engine/platform/local_clock.hpp"

namespace sky {

class Button;
class Image;
class ParticleImage;
class RotationAnimator;
class SpinWheelManager;
class Text;

class spintimer : public Behaviour {
 public:
  static constexpr const char* kClassName = "spintimer";
  static inline WorldInstance<spintimer> instance;
  // Coins of the last prize; -1 after a spin was granted, 0 after a losing slice.
  static int32_t CoinsToAdd;

  Ref<GameObject> bgMuscis, spinButton, watchadforspin, arrow, congratspanel, confetti;
  Ref<Button> backbutton;
  Ref<Text> timeText, coinstext, CoinsDisplayText;
  Ref<GameObject> CoinsAttractor;  // child 0 carries a ParticleImage
  Ref<Text> CongratsPanelTitle, CongratsRewardText, ClaimCloseButtonText, SpinCounter;
  Ref<Image> RewardImage;
  std::vector<std::string> rewardSprites;
  Ref<GameObject> CircleAnimations;  // children 0..2 carry RotationAnimators
  Ref<GameObject> Timmer;

  bool ispining = false;  // a spin granted by advert waits to be used
  LocalDateTime lastRewardTime;
  Ref<RotationAnimator> circle01, circle02, circle03;
  Ref<SpinWheelManager> spinWheelManager;

  static void bind(Binder<spintimer>& b);

  void onclick();
  void watchtospin();
  void ClaimSpinRewardButton();
  void panelon();
  void soundmainmenu();
  // The prize panel's picture, from `rewardSprites` (an index outside them keeps the picture).
  void set_reward_image(int index);
  void start_panel_wait();

  void on_created() override;
  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void on_update() override;

 private:
  Routine CheckTimer();
  Routine wiatforpanle();
  void restart_timer();
};

}  // namespace sky
