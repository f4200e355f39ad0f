/*
 * Measures the wait against the stored opening moment, formats it, and animates a balance after a
 * prize. remaining_seconds can also write: it replaces a moment that lies too far ahead.
 */
#include "game/rewards/reward_countdown.hpp"

#include "engine/core/log.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/date_time_extension_new.hpp"
#include "game/player_data/moment_text.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky::reward_countdown {

int64_t remaining_seconds() {
  const LocalDateTime now = MomentText::now();
  const int64_t left = seconds_between(DateTimeExtension_New::GetSavedDate_New(keys::SavedDate.name), now);
  const int64_t wait = int64_t{kWaitMinutes} * 60;
  // The limit is 2 * 86400 = 172800 seconds; zero and negative results pass through here too.
  if (left <= 2 * wait) return left;
  Log::warn("\"SavedDate\" lies " + std::to_string(left / 3600) +
            " hours ahead (the clock was set back): the next claim opens a day from now");
  DateTimeExtension_New::SaveDate_New(add_seconds(now, wait), keys::SavedDate.name);
  return wait;
}

std::string wait_text(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // 83107 seconds gives 23:5:7.
  return "Wait For Reward \n" + std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" +
         std::to_string(seconds % 60);
}

Routine CoinsIncrement(Ref<Text> text, PreferenceStore* store, int coinsToAdd) {
  co_await WaitSeconds(1);
  // Wide enough that a balance at the store's most still counts up without wrapping.
  const int64_t target = keys::score.get(*store);
  const int64_t start = target - coinsToAdd;
  for (int64_t v = start + 1; v <= start + 201; ++v) {
    if (text) text->text = std::to_string(v);
    co_await NextFrame{};
  }
  // A 500 coin prize ending at 1500 counts 1001 to 1201, then jumps to 1500 here.
  if (text) text->text = std::to_string(target);
}

}  // namespace sky::reward_countdown
