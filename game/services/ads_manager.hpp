#pragma once
// Our advert service: one live object that shows interstitial and rewarded adverts as a
// full-screen overlay counting down a few real seconds (so a paused game does not hold them).
// A rewarded advert watched to its end runs every listed earned-reward handler once; one left
// early (the close button) grants nothing. Adverts never pause the game, change the time scale
// or touch the preference store.
//
// Which network serves the adverts is a setting, read from the environment variable
// SKYREND_ADS when the service is installed and changeable at run time (`SetNetwork`):
//   "main"      (default) rewarded adverts raise OnUserEarnedReward;
//   "fallback"  rewarded adverts call the fallback reward hook (the rewards dispatcher);
//   "none"      no network: nothing is shown, granted or raised.
#include <functional>
#include <map>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Button;
class Text;
class World;

class AdsManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "AdsManager";
  static inline WorldInstance<AdsManager> Instance;

  enum class Network { Main, Fallback, None };
  // Process-wide on purpose, unlike `Instance`: the network is the machine's (SKYREND_ADS or a
  // script's choice) and holds for every world the process runs.
  static Network network;
  // What a completed advert from the fallback network grants; process-wide, as the network.
  // The rewards dispatcher sets it (to its `OnEndRewardedAds`); until then such an advert only logs.
  static std::function<void()> OnFallbackReward;

  float interstitialSeconds = 3;
  float rewardedSeconds = 5;
  Ref<GameObject> adPanel;
  Ref<Text> titleText, countdownText;
  Ref<Button> closeButton;

  // Counters for scripts and tests.
  int interstitialsShown = 0, rewardedShown = 0, rewardsCompleted = 0;
  bool adShowing = false;

  // The earned-reward event: handlers added here run once for each completed rewarded advert
  // of the main network. `add` returns the id that removes the handler again.
  int add_OnUserEarnedReward(std::function<void()> handler);
  void remove_OnUserEarnedReward(int id);
  size_t OnUserEarnedReward_count() const { return handlers_.size(); }

  void LoadAd();
  void ShowInterstialAds();
  void interForTut() { ShowInterstialAds(); }
  void ShowRewardedAds();
  // The player leaves the advert before its end.
  void CloseAd();
  void SetNetwork(std::string name);

  // The service object with its overlay, created once outside any scene so that it lasts the
  // whole run; returns the live one when it exists.
  static AdsManager& install(World& w);
  static Network network_from_name(const std::string& name, bool& ok);
  static const char* network_name(Network n);

  static void bind(Binder<AdsManager>& b);
  void on_created() override;
  void on_destroy() override;

 private:
  enum class Kind { Interstitial, Rewarded };
  Routine PlayAd(Kind kind);
  void show(Kind kind);

  // Handlers may add or remove handlers while the event runs: the signal calls those connected
  // when it started, once each, skipping any taken out meanwhile.
  Signal<> earned_;
  std::map<int, Connection> handlers_;
  int next_handler_id_ = 1;
  bool closed_early_ = false;
  bool interstitialReady_ = false;
  RoutineHandle playing_;
};

}  // namespace sky
