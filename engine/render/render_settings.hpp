#pragma once
// Scene-wide look that no single object owns: the sky the level chose. Kept by the world and
// replaced with the scene, as a phone engine's render settings are.
#include <string>

namespace sky {

struct RenderSettings {
  // The name of a look in EnvironmentLooks; empty: the ground's own look.
  std::string skybox;
  // Colour the frame is cleared to when no camera draws (menus, loading screens).
  float clear_r = 0.05f, clear_g = 0.07f, clear_b = 0.10f;
};

}  // namespace sky
