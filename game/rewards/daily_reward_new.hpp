#pragma once
// The seven-day calendar of the menu: once a day the player claims the next day's reward (coins,
// an aircraft, on the seventh day everything). Shows the collected days, counts down to the next
// claim and says what was granted.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Image;
class Text;
class PreferenceStore;

class DailyRewardNew : public Behaviour {
 public:
  static constexpr const char* kClassName = "DailyRewardNew";
  static constexpr int kDays = 7;

  // One cell per day; child 0 marks today, child 4 a collected day.
  std::vector<Ref<GameObject>> daysReward;
  std::vector<std::string> rewardSprite;
  Ref<Image> TargetSprite;
  Ref<Text> timeDues, rewardText;
  Ref<GameObject> daily_rewardpannel, rewardPannel, claim;
  // The hangar's aircraft names by index: an aircraft given away is named as the hangar names
  // it. Without a name the calendar's own texts are used.
  std::vector<std::string> aircraftNames;

  static void bind(Binder<DailyRewardNew>& b);

  void UpdateUIManaualy();
  void updateUi();
  void onCalim();
  void CloseReward();
  void closePanel();
  void Advance1day();

  // What a claim on `day` grants, written to the store; returns the text for `rewardText`
  // (empty: nothing granted, the text stays). With `aircraft_names`, the text names the aircraft
  // given as the hangar does, and says only the coins when the hangar has no such aircraft.
  static std::string grant_day(PreferenceStore& store, int day, const std::vector<std::string>& aircraft_names = {});
  // "RewardDay" as the calendar reads it: a negative stored value counts as day 0.
  static int reward_day(PreferenceStore& store);

  void on_enable() override;
  void on_disable() override;

 private:
  Routine CheckTimer();
};

}  // namespace sky
