/*
 * Runs a claim calendar off two stored values: the day counter and the moment the next claim
 * opens. on_enable draws the cells and starts CheckTimer, which counts down while a wait is left
 * and then offers the claim button. onCalim checks the wait itself, stores the next opening
 * moment, grants the current day and raises the counter. CloseReward then redraws and restarts the
 * timer.
 */
#include "game/rewards/daily_reward_new.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/date_time_extension_new.hpp"
#include "game/player_data/moment_text.hpp"
#include "game/content/game_content.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/rewards/reward_countdown.hpp"

namespace sky {
namespace {

std::string coin_text(int amount) { return "You Got " + std::to_string(amount) + " Coins"; }

void add_coins(PreferenceStore& s, int amount) { keys::score.add(s, amount); }

}  // namespace

void DailyRewardNew::bind(Binder<DailyRewardNew>& b) {
  b.op("UpdateUIManaualy", &DailyRewardNew::UpdateUIManaualy);
  b.op("updateUi", &DailyRewardNew::updateUi);
  b.op("onCalim", &DailyRewardNew::onCalim);
  b.op("CloseReward", &DailyRewardNew::CloseReward);
  b.op("closePanel", &DailyRewardNew::closePanel);
  b.op("Advance1day", &DailyRewardNew::Advance1day);
  b.field("daysReward", &DailyRewardNew::daysReward);
  b.field("rewardSprite", &DailyRewardNew::rewardSprite);
  b.field("TargetSprite", &DailyRewardNew::TargetSprite);
  b.field("timeDues", &DailyRewardNew::timeDues);
  b.field("rewardText", &DailyRewardNew::rewardText);
  b.field("daily_rewardpannel", &DailyRewardNew::daily_rewardpannel);
  b.field("rewardPannel", &DailyRewardNew::rewardPannel);
  b.field("claim", &DailyRewardNew::claim);
  b.field_fn("targetPicture", [](DailyRewardNew& d) { return d.TargetSprite ? d.TargetSprite->sprite : std::string(); });
  b.field_fn("today", [](DailyRewardNew& d) {
    for (size_t i = 0; i < d.daysReward.size(); ++i) {
      // A null cell reads as one without children; the reference keeps the temporary vector alive
      // for the rest of the pass.
      const auto& kids = d.daysReward[i] ? d.daysReward[i]->children() : std::vector<GameObject*>{};
      if (!kids.empty() && kids[0]->active_self()) return static_cast<int>(i);
    }
    // No cell is marked as today, for instance once the day counter has passed the last cell.
    return -1;
  });
  b.field_fn("collected", [](DailyRewardNew& d) {
    int n = 0;
    for (const auto& cell : d.daysReward)
      if (cell && cell->children().size() > 4 && cell->children()[4]->active_self()) ++n;
    return n;
  });
}

int DailyRewardNew::reward_day(PreferenceStore& store) {
  const int d = keys::RewardDay.get(store);
  if (d >= 0) return d;
  Log::once("reward-day-negative", "\"RewardDay\" = " + std::to_string(d) + " is below the first day: the calendar reads it as day 0");
  return 0;
}

std::string DailyRewardNew::grant_day(PreferenceStore& s, int day, const std::vector<std::string>& aircraft_names) {
  // The calendar's own aircraft names are not this game's: with the hangar's names at hand, the
  // text names the aircraft the key really opens (and no aircraft the hangar cannot show).
  const bool named = !aircraft_names.empty();
  auto name = [&](size_t i) { return i < aircraft_names.size() ? aircraft_names[i] : std::string(); };
  // Falls back to the calendar's name both when the list is too short for the index and when the
  // entry is empty.
  auto called = [&](size_t i, const char* calendar_name) { return name(i).empty() ? std::string(calendar_name) : name(i); };
  switch (day) {
    case 0: add_coins(s, 1000); return coin_text(1000);
    case 1:
      s.set_int(jet_key(2), 1);
      return called(2, "27C Stryker") + " Has Been Unlocked";
    case 2: add_coins(s, 5000); return coin_text(5000);
    case 3:
      s.set_int(jet_key(4), 1);
      return called(4, "Mirage 2000C") + " Has Been Unlocked";
    case 4: add_coins(s, 25000); return coin_text(25000);
    case 5:
      add_coins(s, 5000);
      s.set_int(jet_key(8), 1);
      if (!named) return "KR84 + 5000 Coins Has Been Unlocked";
      // The key for aircraft 8 is already written at this point; an empty hangar name changes only
      // the text, which then mentions just the 5000 coins.
      return name(8).empty() ? coin_text(5000) : name(8) + " + 5000 Coins Has Been Unlocked";
    case 6:
      for (int j = 0; j <= 11; ++j) s.set_int(jet_key(j), 1);
      // Every level, whichever mode the menu last showed: adding the stored mode offset here
      // would open levels 17..40 from the third mode and leave 1..16 closed under a text
      // that says everything is open.
      for (int k = 1; k <= GameContent::levels().modes().level_count(); ++k) s.set_int(level_key(k), 1);
      return "Everything Has Been Unlocked";
    // Past the last day nothing is written, and the empty text tells onCalim to leave rewardText
    // as it is.
    default: return {};
  }
}

// The cells are drawn at once because CheckTimer redraws them only after its countdown has ended.
void DailyRewardNew::on_enable() {
  updateUi();
  start_routine(CheckTimer());
}

void DailyRewardNew::on_disable() { stop_all_routines(); }

// The old CheckTimer has to stop before on_enable starts another, or two countdowns would write
// timeDues side by side. Advance1day keeps the same order.
void DailyRewardNew::UpdateUIManaualy() {
  stop_all_routines();
  on_enable();
}

void DailyRewardNew::updateUi() {
  const int day = reward_day(world().store());
  for (size_t i = 0; i < daysReward.size(); ++i) {
    GameObject* cell = daysReward[i].get();
    if (!cell) continue;
    const auto& kids = cell->children();
    // Child 4 is the highest index used below, so a cell with fewer than five children is skipped
    // whole instead of being half updated.
    if (kids.size() < 5) {
      Log::once("daily-cell-children", "a daily reward cell has fewer than five children: it is left as it is");
      continue;
    }
    kids[0]->set_active(false);
    kids[4]->set_active(false);
    const int d = static_cast<int>(i);
    // With day 2, cells 0 and 1 keep child 4, cell 2 swaps it for child 0, and later cells show
    // neither. At day 7 all seven cells count as collected and none is today.
    if (d <= day) kids[4]->set_active(true);
    if (d == day) {
      kids[4]->set_active(false);
      kids[0]->set_active(true);
      // The picture follows today's cell; with no sprite for that index the previous one stays.
      if (TargetSprite && i < rewardSprite.size()) TargetSprite->sprite = rewardSprite[i];
    }
  }
}

void DailyRewardNew::onCalim() {
  // The claim button stays on screen with the granted panel; a second press before the wait is
  // over would hand out the next day's reward at once.
  if (reward_countdown::remaining_seconds() > 0) {
    Log::info("daily reward: the next claim is not open yet");
    return;
  }
  PreferenceStore& s = world().store();
  // Stores the moment 1440 * 60 = 86400 seconds from now. remaining_seconds measures against it,
  // so from here on a second press ends at the check above.
  DateTimeExtension_New::SaveDate_New(add_seconds(MomentText::now(), int64_t{reward_countdown::kWaitMinutes} * 60),
                                      keys::SavedDate.name);
  const std::string text = grant_day(s, reward_day(s), aircraftNames);
  if (!text.empty() && rewardText) rewardText->text = text;
  // Counts on from the value reward_day returns, not the raw one: a stored -3 grants day 0 and
  // becomes 1. This must follow grant_day, which needs the day before the increase.
  keys::RewardDay.set(s, reward_day(s) + 1);
  show(rewardPannel, true);
}

void DailyRewardNew::CloseReward() {
  show(rewardPannel, false);
  // The countdown takes over again: it shows the claim button and "You can Claim Now" only
  // when a claim is open.
  UpdateUIManaualy();
}

void DailyRewardNew::closePanel() {
  PreferenceStore& s = world().store();
  keys::RewardDay.set(s, reward_day(s) + 1);
}

void DailyRewardNew::Advance1day() {
  world().store().delete_key(keys::SavedDate.name);
  stop_all_routines();
  updateUi();
  start_routine(CheckTimer());
}

Routine DailyRewardNew::CheckTimer() {
  int64_t left = reward_countdown::remaining_seconds();
  if (left > 0) {
    show(claim, false);
    show(daily_rewardpannel, false);
    while (left > 0) {
      // Read from the clock on each pass instead of being counted down, so uneven waits cannot
      // make it drift. The pass that finds zero or less still shows 0:0:0 for a second before the
      // loop ends.
      left = reward_countdown::remaining_seconds();
      if (timeDues) timeDues->text = reward_countdown::wait_text(left);
      co_await WaitSeconds(1);
    }
  }
  // Reached at once when no wait is left, otherwise after the countdown; the redraw picks up a day
  // counter that changed in the meantime.
  updateUi();
  show(claim, true);
  // Days 0 to 6 show the calendar; from a counter of 7 on it stays hidden.
  show(daily_rewardpannel, reward_day(world().store()) < kDays);
  if (timeDues) timeDues->text = "You can Claim Now";
}

}  // namespace sky
