#pragma once
// Why a level or a mode is still closed, in one line a player can act on, worked out from the
// progression's own rule (which win opens what), and the notice that says it when a locked
// level or mode button is pressed.
#include <string>

namespace sky {

class PreferenceStore;
class World;

class LockReason {
 public:
  // The mode's title from the mode table ("PACIFIC WAR" for mode 0; empty for no mode).
  static std::string mode_title(int mode);

  // Empty while the mode is open; otherwise the win that opens it.
  static std::string mode(const PreferenceStore& store, int mode);
  // Empty while the level may be played (or is no level of the campaign); otherwise what opens it: its mode first, then
  // the wins of its mode still needed.
  static std::string level(const PreferenceStore& store, int level);

  // The notices: a headline naming what is locked and the reason beneath. `or_video` adds the
  // advert offer shown beside it on that screen.
  static void tell_mode(World& w, int mode, bool or_video);
  static void tell_level(World& w, int level, bool or_video);
};

}  // namespace sky
