#pragma once
// What the daily calendar and the free-spin wheel share: the wait between claims, the countdown
// text, and the coin count-up after a prize.
#include <cstdint>
#include <string>

#include "engine/core/object_ref.hpp"
#include "engine/core/routine.hpp"

namespace sky {

class PreferenceStore;
class Text;

namespace reward_countdown {

// One claim opens the next one a day later.
inline constexpr int kWaitMinutes = 1440;

// Seconds until the claim stored under "SavedDate" opens (zero or less: open now). A moment more
// than two waits ahead can only come from a clock set back by more than a day: the wait then
// starts again at one full day (rewritten), so the player never waits longer than the clock
// moved plus a day, and never loses the calendar to a clock set back by weeks.
int64_t remaining_seconds();

// "Wait For Reward \n" and the span as hours:minutes:seconds in plain decimal (23:5:7). Hours are
// the whole span's, so a wait of more than a day still reads true.
std::string wait_text(int64_t seconds);

// The count-up after a prize: after a second, C + 1 .. C + 201 one per frame (C = the balance
// before the prize), then the balance.
Routine CoinsIncrement(Ref<Text> text, PreferenceStore* store, int coinsToAdd);

}  // namespace reward_countdown
}  // namespace sky
