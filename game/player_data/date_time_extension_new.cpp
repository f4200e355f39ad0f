/*
 * Forwards to MomentText, so a change to the text form or the fallback there reaches this class as
 * well.
 */
#include "game/player_data/date_time_extension_new.hpp"

#include "game/player_data/moment_text.hpp"

namespace sky {

void DateTimeExtension_New::SaveDate_New(const LocalDateTime& _date, const std::string& Key) {
  MomentText::write(Key, _date);
}

LocalDateTime DateTimeExtension_New::GetSavedDate_New(const std::string& key) {
  (void)key;
  return MomentText::read_or_now(MomentText::kSavedDateKey);
}

}  // namespace sky
