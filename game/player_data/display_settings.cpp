/*
 * Translates between separate store keys and one settings value. kept() replaces unusable numbers
 * in its result only, leaving the store as it was. The keep functions write what they are given
 * unchecked, so ranges are tested at the next read.
 */
#include "game/player_data/display_settings.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

DisplaySettings DisplaySettings::kept(const PreferenceStore& s) {
  DisplaySettings out;
  out.fullscreen = keys::displayFullscreen.is_set(s);
  out.size = {keys::displayWidth.get(s), keys::displayHeight.get(s)};
  // 0x0 skips the test because it already means the default; 1280x0 fails it, and both sides are
  // reset together.
  if (out.size != glm::ivec2(0) &&
      (out.size.x < 320 || out.size.y < 200 || out.size.x > 16384 || out.size.y > 16384)) {
    const std::string size = std::to_string(out.size.x) + "x" + std::to_string(out.size.y);
    Log::once("display size " + size, "stored window size " + size + " is not usable; using the default");
    out.size = {0, 0};
  }
  out.vsync = keys::displayVsync.get(s) != 0;
  out.frame_cap = keys::displayFrameCap.get(s);
  if (out.frame_cap < -1 || out.frame_cap > 1000) {
    const std::string cap = std::to_string(out.frame_cap);
    Log::once("display cap " + cap, "stored frame-rate cap " + cap + " is not usable; following the display");
    out.frame_cap = -1;
  }
  out.fps_readout = keys::showFps.is_set(s);
  return out;
}

void DisplaySettings::keep_mode(PreferenceStore& s, bool fullscreen, glm::ivec2 size) {
  keys::displayFullscreen.set(s, fullscreen ? 1 : 0);
  // The mode is already stored by now; the earlier width and height stay as they were.
  if (size == glm::ivec2(0)) return;
  keys::displayWidth.set(s, size.x);
  keys::displayHeight.set(s, size.y);
}

void DisplaySettings::keep_vsync(PreferenceStore& s, bool wanted) { keys::displayVsync.set(s, wanted ? 1 : 0); }

void DisplaySettings::keep_frame_cap(PreferenceStore& s, int per_second) { keys::displayFrameCap.set(s, per_second); }

void DisplaySettings::keep_fps_readout(PreferenceStore& s, bool on) { keys::showFps.set(s, on ? 1 : 0); }

}  // namespace sky
