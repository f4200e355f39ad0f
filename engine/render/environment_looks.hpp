#pragma once
// The named looks (sky, sun, fog and water colours) the game registers for its environments. A
// level's render settings, or its ground, name the look to draw; a look may be replaced (data
// files are reloaded in tests), and a name nobody registered draws the default look.
#include <string>
#include <string_view>

#include "engine/render/render_list.hpp"

namespace sky {

class EnvironmentLooks {
 public:
  // Adds or replaces the look under `name`.
  static void set(const std::string& name, const EnvironmentLook& look);
  // Null when nothing is registered under `name`.
  static const EnvironmentLook* find(std::string_view name);
  // The look drawn when none is named or the name is unknown: the one registered under
  // `name` (the engine's plain defaults until this is called).
  static void set_default(const std::string& name);
  static const EnvironmentLook& default_look();
};

}  // namespace sky
