#pragma once
// The daily reward's way of keeping its next-claim moment in the store; the same behaviour as
// DateTimeExtension, kept as its own class because the two reward panels grew apart.
#include <string>

#include "engine/platform/local_clock.hpp"

namespace sky {

class DateTimeExtension_New {
 public:
  // Writes the text form of `_date` under `Key`, without flushing the store.
  static void SaveDate_New(const LocalDateTime& _date, const std::string& Key);
  // Reads "SavedDate" whatever `key` says: absent or unreadable text gives the current local time.
  static LocalDateTime GetSavedDate_New(const std::string& key);
};

}  // namespace sky
