#include "game/services/ads_manager.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {

AdsManager::Network AdsManager::network = AdsManager::Network::Main;
std::function<void()> AdsManager::OnFallbackReward;

void AdsManager::bind(Binder<AdsManager>& b) {
  b.op("LoadAd", &AdsManager::LoadAd);
  b.op("ShowInterstialAds", &AdsManager::ShowInterstialAds);
  b.op("interForTut", &AdsManager::interForTut);
  b.op("ShowRewardedAds", &AdsManager::ShowRewardedAds);
  b.op("CloseAd", &AdsManager::CloseAd);
  b.op("SetNetwork", &AdsManager::SetNetwork);
  b.field("adPanel", &AdsManager::adPanel);
  b.field("countdownText", &AdsManager::countdownText);
  b.field("closeButton", &AdsManager::closeButton);
  b.field("adShowing", &AdsManager::adShowing);
  b.field("interstitialsShown", &AdsManager::interstitialsShown);
  b.field("rewardedShown", &AdsManager::rewardedShown);
  b.field("rewardsCompleted", &AdsManager::rewardsCompleted);
  // network is static, so a function supplies it in place of a member pointer.
  b.field_fn("network", [](AdsManager&) { return std::string(network_name(network)); });
  b.field_fn("OnUserEarnedReward", [](AdsManager& a) { return static_cast<int>(a.OnUserEarnedReward_count()); });
}

// Only the exact lower-case names match. For other text ok turns false and the returned Main is a
// mere filler, so callers test ok before using the result.
AdsManager::Network AdsManager::network_from_name(const std::string& name, bool& ok) {
  ok = true;
  if (name == "main") return Network::Main;
  if (name == "fallback") return Network::Fallback;
  if (name == "none") return Network::None;
  ok = false;
  return Network::Main;
}

const char* AdsManager::network_name(Network n) {
  switch (n) {
    case Network::Main: return "main";
    case Network::Fallback: return "fallback";
    case Network::None: return "none";
  }
  return "main";
}

void AdsManager::on_created() {
  if (!Instance) Instance = this;
  // Adverts load as the service starts; without a network there is nothing to load.
  interstitialReady_ = network != Network::None;
}

void AdsManager::on_destroy() {
  // A duplicate being destroyed must not clear the pointer to the live service.
  if (Instance == this) Instance = nullptr;
}

AdsManager& AdsManager::install(World& w) {
  // A repeated call returns before the environment is read, so it cannot undo a network picked
  // through SetNetwork.
  if (Instance) return *Instance;
  if (const char* env = std::getenv("SKYREND_ADS")) {
    bool ok = false;
    const Network n = network_from_name(env, ok);
    if (ok) network = n;
    else Log::warn(std::string("SKYREND_ADS=\"") + env + "\" is not main, fallback or none: using " + network_name(network));
  }
  auto& root = w.create_object("AdsManager");
  auto& canvas_obj = w.create_object("AdCanvas", &root);
  canvas_obj.add<Canvas>().sorting_order = 100;  // above every scene's interface
  auto& panel = w.create_object("AdPanel", &canvas_obj);
  auto& panel_rect = panel.add<UiRect>();
  panel_rect.stretch = true;
  panel.add<Image>().color = {0.05f, 0.05f, 0.08f, 0.96f};
  auto make_text = [&](const char* name, glm::vec2 pos, float size) -> Text& {
    auto& o = w.create_object(name, &panel);
    auto& r = o.add<UiRect>();
    r.position = pos;
    r.size = {900, 80};
    auto& t = o.add<Text>();
    t.font_size = size;
    return t;
  };
  Text& title = make_text("AdTitle", {0, -60}, 48);
  title.bold = true;
  Text& countdown = make_text("AdCountdown", {0, 40}, 32);
  auto& close_obj = w.create_object("AdClose", &panel);
  auto& close_rect = close_obj.add<UiRect>();
  // Anchor and pivot are both the top-right corner, so the offset sets the button's own corner 24
  // pixels in from the right edge and 24 down from the top.
  close_rect.anchor = {1, 0};
  close_rect.pivot = {1, 0};
  close_rect.position = {-24, 24};
  close_rect.size = {64, 64};
  close_obj.add<Image>().sprite = "cross";
  auto& close = close_obj.add<Button>();
  // The texts and the close button are children of the panel, so this one switch hides the whole
  // overlay until PlayAd turns it on.
  panel.set_active(false);

  AdsManager& ads = root.add<AdsManager>();
  ads.adPanel = &panel;
  ads.titleText = &title;
  ads.countdownText = &countdown;
  ads.closeButton = &close;
  close.add_call(&ads, "CloseAd");
  // Live from now on, even before the object settles at the end of this frame phase.
  Instance = &ads;
  return ads;
}

int AdsManager::add_OnUserEarnedReward(std::function<void()> handler) {
  const int id = next_handler_id_++;
  // An empty handler still gets an id and is counted, but is never connected to the signal.
  handlers_.emplace(id, handler ? earned_.connect(std::move(handler)) : Connection{});
  return id;
}

// Dropping the stored Connection takes the handler off the signal; an unknown id changes nothing.
void AdsManager::remove_OnUserEarnedReward(int id) { handlers_.erase(id); }

void AdsManager::LoadAd() {
  if (network == Network::None) {
    Log::info("adverts: no network, nothing to load");
    return;
  }
  interstitialReady_ = true;
  Log::info("adverts: opening advert loaded");
}

void AdsManager::SetNetwork(std::string name) {
  bool ok = false;
  const Network n = network_from_name(name, ok);
  if (!ok) {
    Log::warn("adverts: unknown network \"" + name + "\" (main, fallback or none)");
    return;
  }
  // PlayAd reads network again when an advert ends, so switching from main to fallback during a
  // rewarded advert sends its reward through the fallback hook.
  network = n;
  interstitialReady_ = n != Network::None;
}

void AdsManager::ShowInterstialAds() {
  // A request made while an advert is up is dropped, not queued.
  if (network == Network::None || !interstitialReady_ || adShowing) return;
  show(Kind::Interstitial);
}

void AdsManager::ShowRewardedAds() {
  if (network == Network::None) {
    Log::info("adverts: no network, no rewarded advert");
    return;
  }
  if (adShowing) return;
  show(Kind::Rewarded);
}

void AdsManager::show(Kind kind) {
  // Raised before the routine starts, so a second request in the same frame is already refused.
  adShowing = true;
  closed_early_ = false;
  if (kind == Kind::Interstitial) ++interstitialsShown;
  else ++rewardedShown;
  playing_ = start_routine(PlayAd(kind));
}

void AdsManager::CloseAd() {
  if (!adShowing) return;
  closed_early_ = true;
  // The stopped routine never reaches its closing lines, so no reward is counted or granted. The
  // flag and the panel must therefore be reset here, or adShowing would stay true and block later
  // adverts.
  stop_routine(playing_);
  adShowing = false;
  if (adPanel) adPanel->set_active(false);
}

Routine AdsManager::PlayAd(Kind kind) {
  const bool rewarded = kind == Kind::Rewarded;
  const double length = rewarded ? rewardedSeconds : interstitialSeconds;
  if (titleText) titleText->text = rewarded ? "Rewarded advert" : "Advert";
  if (adPanel) adPanel->set_active(true);
  // Real seconds: the overlay plays on while the game is paused under it.
  const double end = time().real_time_since_startup() + length;
  for (;;) {
    const double left = end - time().real_time_since_startup();
    // The tolerance ends the loop when rounding leaves a sliver of time.
    if (left <= 1e-9) break;
    if (countdownText) {
      // Rounds up, so five seconds count 5, 4, 3, 2, 1. Taking off the tolerance first makes
      // 4.0000000001 show as 4 and not 5.
      const int secs = static_cast<int>(std::ceil(left - 1e-9));
      countdownText->text = rewarded ? "Reward in " + std::to_string(secs) : "Closes in " + std::to_string(secs);
    }
    // The last wait is cut to what remains: a length of 2.5 waits 1, 1 and 0.5 seconds, showing 3,
    // 2 and 1.
    co_await WaitRealSeconds(left < 1 ? left : 1);
  }
  if (adPanel) adPanel->set_active(false);
  // Cleared before the reward goes out, so a handler that asks for another advert is not turned
  // away.
  adShowing = false;
  if (!rewarded || closed_early_) co_return;
  ++rewardsCompleted;
  if (network == Network::Fallback) {
    if (OnFallbackReward) OnFallbackReward();
    else Log::warn("adverts: a fallback-network reward completed but no reward dispatcher is listening");
    // Leaving here keeps the main network's handlers from running as well.
    co_return;
  }
  earned_.emit();
}

}  // namespace sky
