#pragma once
// The window as the player's display settings keep it in the store: fullscreen, the size, vsync,
// the frame-rate cap and the frame-rate readout. The window reads them here at start, and the
// DISPLAY panel and the F11 and F3 keys keep what they change here, so each key has one reader
// and one writer and a value the window cannot use is caught in one place.
#include <glm/vec2.hpp>

namespace sky {

class PreferenceStore;

struct DisplaySettings {
  bool fullscreen = false;
  glm::ivec2 size{0, 0};  // 0x0: the default size
  bool vsync = true;      // the player's wish, kept even where the driver refuses it
  int frame_cap = -1;     // > 0 per second, 0 none, -1 the display's rate
  bool fps_readout = false;

  // A kept size or cap the window cannot take (a hand-edited or damaged store: a size under
  // 320x200 or past 16384 a side, a cap under -1 or past 1000) is logged and read as the default.
  static DisplaySettings kept(const PreferenceStore& s);

  // What the display now is, as the player changed it; `size`, the size chosen with the mode,
  // is kept too unless 0x0 (F11 keeps the size).
  static void keep_mode(PreferenceStore& s, bool fullscreen, glm::ivec2 size = {0, 0});
  static void keep_vsync(PreferenceStore& s, bool wanted);
  static void keep_frame_cap(PreferenceStore& s, int per_second);
  static void keep_fps_readout(PreferenceStore& s, bool on);
};

}  // namespace sky
