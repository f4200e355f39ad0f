#pragma once
// The menu's three-reel slot game: a play costs 1000 coins and three equal symbols pay by the
// symbol. Of every four plays of one panel lifetime three are won outright and one is a free
// draw. Short of coins, the panel offers 1000 coins for a rewarded advert.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class AudioSource;
class Button;
class Image;
class Text;

class lottery : public Behaviour {
 public:
  static constexpr const char* kClassName = "lottery";
  static inline WorldInstance<lottery> instance;

  std::vector<Ref<Image>> images;                // the three reels, left to right
  std::vector<Ref<GameObject>> scrolercontent;  // the rolling strips shown while the reels turn
  std::vector<std::string> imageTypes, winImageTypes;
  Ref<GameObject> rewardPanel, tryAgainPanel, notenoughcoinspanel, spinbuttontwo, backbutton;
  Ref<Text> rewardText, wintext, CoinsText;
  Ref<Image> lastindeximage;
  Ref<GameObject> CoinsAttraction;  // child 0 carries a ParticleImage
  Ref<GameObject> BgMusic;
  Ref<AudioSource> reelStopAudio;  // a knock as each reel stops

  int32_t coinsToSpin = 1000;
  int32_t counter = 1;
  int32_t lastindex = 0, currentIndex = 0, totalcoins = 0, coinsToAdd = 0;
  bool isWin = false;

  static void bind(Binder<lottery>& b);

  void StartLottery();
  void watchadforfreespin();
  void ShowReward();
  void ShowTryAgainPanel();
  void CustomClaimButton();
  void CloseCoinsEffects();
  void getrewardbutt();

  void on_created() override;
  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void on_update() override;
  // The game is ending: a play under way settles now (see on_quit in the .cpp).
  void on_quit() override;

 private:
  Routine Draw();
  void finish_draw();
  void return_stake();
  void pay_prize(int index);
  void set_buttons(bool on);
  void show_balance();
  void set_reel(size_t reel, int symbol);
  bool drawing_ = false, picked_ = false;
  // A won draw whose prize is still waiting for the reward panel's delayed call.
  bool prize_due_ = false;
  std::vector<int> picks_;
  size_t reels_set_ = 0;
};

}  // namespace sky
