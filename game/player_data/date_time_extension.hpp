#pragma once
// The free-spin wheel's way of keeping its next-claim moment in the store (see MomentText for
// the text form). Stateless; every caller passes "SavedDate".
#include <string>

#include "engine/platform/local_clock.hpp"

namespace sky {

class DateTimeExtension {
 public:
  // Writes the text form of `_date` under `Key`, without flushing the store.
  static void SaveDate(const LocalDateTime& _date, const std::string& Key);
  // Reads "SavedDate" whatever `key` says (the callers only ever use that key): absent or
  // unreadable text gives the current local time.
  static LocalDateTime GetSavedDate(const std::string& key);
};

}  // namespace sky
