#pragma once
// The splash before the menu: gives a new player the starting coins, asks once for acceptance
// of the privacy policy, logs the start of the run, shows the caption and then loads the menu
// (9.5 s after a returning start, 4.6 s after a first-run acceptance).
#include "engine/core/behaviour.hpp"
#include "engine/core/world_instance.hpp"
#include "game/shared/intro_skip.hpp"
#include "game/shared/press_skip.hpp"

namespace sky {

class Button;

class SplashScene : public Behaviour {
 public:
  static constexpr const char* kClassName = "SplashScene";
  static inline WorldInstance<SplashScene> instance;
  // Set by the desktop's --skip-intro, or by a press on a timed start-up screen: the menu loads
  // as soon as the splash may leave (at once for a returning player, right after the acceptance
  // on a first run). A press never goes past the privacy panel.
  static inline bool& skipIntro = intro_skip::requested;
  static constexpr int kStartingCoins = 500;

  GameObject* privacyPanel = nullptr;
  GameObject* loading = nullptr;
  GameObject* loadingScreen = nullptr;
  GameObject* textObj = nullptr;
  Button* acceptButton = nullptr;  // the panel's accept button (for scripts to press)

  static void bind(Binder<SplashScene>& b);
  void privacyOk();
  void startGame();
  void skipButton() {}
  void myCo();
  // The privacy panel's link to the policy page.
  void OpenPrivacyPolicy();

  void on_created() override;
  void on_destroy() override;
  void on_enable() override;
  void on_start() override;
  void on_update() override;

 private:
  Routine startVideo();
  Routine coDelay();
  Routine delayFillMount();
  void load_menu();
  PressSkip skip_;
  bool leaving_ = false;
};

}  // namespace sky
