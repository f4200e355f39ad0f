/*
 * Builds a look by starting from EnvironmentLook's own defaults and overwriting what the kind
 * changes. A field a case leaves out keeps its default, so editing those defaults also alters the
 * presets.
 */
#include "engine/render/environment_preset.hpp"

#include <glm/geometric.hpp>

namespace sky {

EnvironmentLook environment_preset(EnvironmentKind kind) {
  EnvironmentLook e;
  e.kind = kind;
  switch (kind) {
    case EnvironmentKind::Sea:
      e.sky_zenith = {0.16f, 0.40f, 0.80f};
      e.sky_horizon = {0.70f, 0.84f, 0.96f};
      e.sky_ground = {0.08f, 0.28f, 0.42f};
      e.cloud_cover = 0.40f;
      // The literals are only roughly unit length (here the squares add up to 1.0068), so they are
      // normalised.
      e.sun_direction = glm::normalize(glm::vec3(-0.40f, -0.62f, 0.68f));
      e.sun_colour = {1.0f, 0.95f, 0.85f};
      e.ambient = {0.36f, 0.43f, 0.52f};
      // In the three outdoor presets the fog stays within 0.04 of sky_horizon per channel, so
      // distant ground fades into the sky; change both together.
      e.fog_colour = {0.70f, 0.82f, 0.93f};
      e.fog_density = 0.00045f;
      e.water_deep = {0.02f, 0.17f, 0.32f};
      e.water_shallow = {0.08f, 0.48f, 0.55f};
      break;
    case EnvironmentKind::Green:
      e.sky_zenith = {0.20f, 0.45f, 0.85f};
      e.sky_horizon = {0.74f, 0.86f, 0.95f};
      e.sky_ground = {0.36f, 0.45f, 0.36f};
      e.cloud_cover = 0.45f;
      e.sun_direction = glm::normalize(glm::vec3(-0.45f, -0.70f, 0.55f));
      e.sun_colour = {1.0f, 0.96f, 0.86f};
      e.ambient = {0.36f, 0.42f, 0.48f};
      e.fog_colour = {0.72f, 0.83f, 0.92f};
      e.fog_density = 0.00045f;
      e.water_deep = {0.05f, 0.22f, 0.30f};
      e.water_shallow = {0.14f, 0.42f, 0.42f};
      break;
    case EnvironmentKind::Desert:
      e.sky_zenith = {0.22f, 0.47f, 0.86f};
      e.sky_horizon = {0.90f, 0.85f, 0.74f};
      e.sky_ground = {0.70f, 0.56f, 0.40f};
      e.cloud_cover = 0.12f;
      e.sun_direction = glm::normalize(glm::vec3(0.35f, -0.80f, 0.48f));
      e.sun_colour = {1.0f, 0.92f, 0.78f};
      e.ambient = {0.46f, 0.42f, 0.40f};
      e.fog_colour = {0.88f, 0.82f, 0.70f};
      e.fog_density = 0.00050f;
      // No water colours are set here, so the defaults remain.
      break;
    case EnvironmentKind::None:
      e.fog_density = 0.0f;
      break;
  }
  return e;
}

}  // namespace sky
