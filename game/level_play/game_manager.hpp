#pragma once
// The level flow: the level's clock and analytics, pause and resume, leaving, the two endings
// with their panels and sounds, what a won level pays, and the dodge and missile cooldowns.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"
#include "game/shared/scene_names.hpp"

namespace sky {

class AudioSource;
class Button;
class FlightView;
class Image;
class LevelManager;
class Text;

// A vehicle a won level may offer (the scene lists them; only `Carindex` is used).
struct RewardCars {
  int carType = 0;
  int Carindex = 0;
  bool carlockStatus = true;
  std::string CarImage;
  float Speed = 0, Break = 0, Handling = 0;
};

class GameManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "GameManager";
  static inline WorldInstance<GameManager> instance;
  static constexpr const char* kGameplayScene = scene_names::kSkyrendGamePlay;
  static constexpr const char* kMenuScene = scene_names::kSelectHelicopter;
  static constexpr const char* kLoadingScene = scene_names::kLoadingScreen;

  Ref<GameObject> pnGamePlay, pnTouchControls, pnPause, pnGameOver, pnLevelComplete;
  Ref<GameObject> nextButton, pnPleaseWait, loadingPanel;
  Ref<Button> claim;
  Ref<GameObject> compInstruction;
  Ref<GameObject> minimap, Ui_panel, ui_panel_second, objective_panel;
  LevelManager* levelManager = nullptr;
  Ref<FlightView> flightView;  // the chase camera; its views are used at game over
  bool isCompleted = false;
  bool isOver = false;
  Ref<Text> ShowScore;
  int score_ = 500;
  Ref<AudioSource> bgmusic, completemusic, failmusic;
  Ref<GameObject> Music;
  Ref<GameObject> coinAttraction;
  int Bullets = 0;
  Ref<Button> flipbutton, missilebutton;
  Ref<Image> fakebtnimg, fakebtnimgMissile;
  Ref<Image> unfiller, unfillerMissile;
  bool Isflipon = false, IsMissileOn = false;

  std::vector<RewardCars> CarsOnLevelReward;
  Ref<GameObject> RewardCarPanel, RewardCarRender;
  Ref<Image> SpeedBar, BreakBar, HandlingBar;
  Ref<Button> CollectVehicleRewardButton;

  // The only two ways a level ends; the first one called wins.
  void GameOver();
  void LevelComplete();

  void Objective_Ok();
  void btn_pause();
  void PauseButton_clicked();
  void btn_resume();
  void btn_MainMenu();
  void btn_MainMenu_PauseHome();
  void pause_reply();
  void btn_Replay();
  void btn_Replay_Fail();
  void btn_Levels();
  void SoundOn();
  void SoundOff();
  void fillbuttonimg();

  // Results of a won level.
  void btn_Next();
  void NEXTlVLrEWARD();
  void coinAddWithAnimation(int coins);
  void GiveCoin();
  void GiveBullets(int amount);
  void CheckForCarRewardOnLevelComplete();
  void GoToWinScreenWithDelayOnVehicle();
  void DriveRewardCarButton();
  // Starts the coin award routine (also the rewarded level-end bonus of the rewards panel).
  void enaleAtarcction(int coins);
  // Starts the unpaid next-level routine (also used by the rewarded level-end bonus).
  void nEXToNtWOx();

  // Coins started by enaleAtarcction and not yet added to "score".
  int pending_award() const { return pendingAward_; }

  static void bind(Binder<GameManager>& b);
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_fixed_update() override;
  void on_destroy() override;

 private:
  Routine waitGameOver();
  Routine waitFailpanelSound();
  Routine waitlevelComplete();
  Routine waitCompletepanelSound();
  Routine lateMenuGo();
  Routine lateMenuGoPauseHome();
  Routine enaleAtarcctionRoutine(int coins);
  Routine CoinsUpdate();
  void close_bonus_offer();
  Routine nEXToNtWOxRoutine();
  Routine GoToWinScreenAfter(double seconds);
  Routine fillbuttonimgRoutine();

  struct Cooldown {
    bool down_unseen = false;  // the button went down in a frame that had no physics step yet
  };
  void run_cooldown(const char* button, Ref<Image>& dial, Ref<Image>& placeholder, Ref<Button>& touch, bool& running,
                    float step, Cooldown& c);
  void show_level_complete_result();
  void show_interstitial_if(const char* remote_switch);
  int stored_level() const;
  int level_count() const;
  LevelManager* level_manager() const;
  void log_event(const std::string& name);

  int pendingAward_ = 0;
  bool leavingForNext_ = false;
  Cooldown dodge_, missile_;
  uint64_t last_step_frame_ = 0;
};

}  // namespace sky
