// The window starts from the display settings kept in the store: a kept size or frame-rate cap it
// cannot take (a hand-edited or damaged store) is said in the log and read as the default, and
// the other settings are read as kept.
#include "game/player_data/display_settings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/preference_store.hpp"

namespace sky {
namespace {

struct StoredValue {
  const char* key;
  PrefValue value;
};

struct Case {
  const char* what;
  std::vector<StoredValue> stored;
  glm::ivec2 size;
  int frame_cap;
  const char* log;  // a line holding this is written; null: no line at all
};

TEST(DisplaySettings, KeptValuesTheWindowCannotTakeAreLoggedAndReadAsTheDefault) {
  const Case cases[] = {
      {"nothing kept", {}, {0, 0}, -1, nullptr},
      {"a usable size and cap", {{"displayWidth", 1600}, {"displayHeight", 900}, {"displayFrameCap", 144}}, {1600, 900}, 144, nullptr},
      {"zero: the default size, no cap", {{"displayWidth", 0}, {"displayHeight", 0}, {"displayFrameCap", 0}}, {0, 0}, 0, nullptr},
      {"a negative size", {{"displayWidth", -1280}, {"displayHeight", 720}}, {0, 0}, -1, "stored window size -1280x720 is not usable"},
      {"one side zero", {{"displayWidth", 1280}, {"displayHeight", 0}}, {0, 0}, -1, "stored window size 1280x0 is not usable"},
      {"a huge size", {{"displayWidth", 2000000000}, {"displayHeight", 2000000000}}, {0, 0}, -1, "stored window size 2000000000x2000000000"},
      {"a negative cap", {{"displayFrameCap", -7}}, {0, 0}, -1, "stored frame-rate cap -7 is not usable"},
      {"a huge cap", {{"displayFrameCap", 2147483647}}, {0, 0}, -1, "stored frame-rate cap 2147483647 is not usable"},
      {"a size stored as text", {{"displayWidth", std::string("wide")}, {"displayHeight", 720}}, {0, 0}, -1, "\"displayWidth\" holds text"},
      {"a cap stored as a fraction", {{"displayFrameCap", 59.94f}}, {0, 0}, -1, "\"displayFrameCap\" holds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryPreferenceStore store;
    for (const StoredValue& v : c.stored) store.set(v.key, v.value);
    store.set_int("displayFullscreen", 1);
    store.set_int("showFps", 1);
    std::vector<std::string> lines;
    Log::reset_once_keys();
    Log::set_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    const DisplaySettings kept = DisplaySettings::kept(store);
    Log::set_sink({});
    EXPECT_EQ(kept.size, c.size);
    EXPECT_EQ(kept.frame_cap, c.frame_cap);
    // A bad size or cap costs the player nothing else.
    EXPECT_TRUE(kept.fullscreen);
    EXPECT_TRUE(kept.fps_readout);
    EXPECT_TRUE(kept.vsync);
    if (!c.log) {
      EXPECT_TRUE(lines.empty()) << lines.front();
      continue;
    }
    bool said = false;
    for (const std::string& l : lines) said = said || l.find(c.log) != std::string::npos;
    EXPECT_TRUE(said) << "no log line holds: " << c.log;
  }
}

}  // namespace
}  // namespace sky
