#pragma once
// Every ground an environment can stand on, registered by the game at set-up under a unique name:
// its height as a pure function of (x, z), so that what the player sees and what the aircraft
// collide with are the same surface; the colour it is painted; and whether water lies where it
// dips below kSeaLevel. The physics backend samples the height, the renderer meshes and paints it.
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/content/content_handle.hpp"

namespace sky {

using TerrainHandle = ContentHandle<struct TerrainTag>;

// Water over the ground below sea level: none, lakes inside the terrain grid, or an open sea
// that reaches the horizon.
enum class WaterKind : std::uint8_t { None, Lakes, OpenSea };

struct TerrainDesc {
  std::function<float(float x, float z)> height;
  // Colour of a ground facet from its height, steepness (0 flat .. 1 a wall) and position.
  std::function<glm::vec3(float height, float steepness, float x, float z)> colour;
  WaterKind water = WaterKind::None;
};

class TerrainRegistry {
 public:
  // A name already taken keeps its first ground and returns that handle.
  static TerrainHandle add(std::string name, TerrainDesc terrain);
  // None for an empty or unknown name.
  static TerrainHandle find(std::string_view name);
  static std::string_view name(TerrainHandle terrain);
  // Null for none and unknown handles.
  static const TerrainDesc* get(TerrainHandle terrain);
  static WaterKind water(TerrainHandle terrain);
  static int count();
};

}  // namespace sky
