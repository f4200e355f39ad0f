/*
 * Hands saving and reading of a moment to MomentText, which owns the text form and the fallback to
 * now.
 */
#include "game/player_data/date_time_extension.hpp"

#include "game/player_data/moment_text.hpp"

namespace sky {

void DateTimeExtension::SaveDate(const LocalDateTime& _date, const std::string& Key) { MomentText::write(Key, _date); }

LocalDateTime DateTimeExtension::GetSavedDate(const std::string& key) {
  (void)key;
  return MomentText::read_or_now(MomentText::kSavedDateKey);
}

}  // namespace sky
