#pragma once
// The three environments added around a level ("sea", "green", "desert"): which ground the
// collider and renderer use, the sky and its look (sky, sun, fog and water colours), and the
// landmarks (buildings, helipads, anchored ships, trees) placed on it. Read from
// assets/environments.json with the same strict checks as levels.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/terrain_height.hpp"
#include "engine/render/mesh_registry.hpp"
#include "engine/render/render_list.hpp"

namespace sky {

struct Landmark {
  MeshHandle mesh;
  glm::vec3 position{0};  // y: the ground, or the sea for meshes that float
  float heading = 0;
  float scale = 1;
};

struct EnvironmentRecord {
  std::string scene;  // "sea", "green", "desert"
  int envNum = 0;
  TerrainHandle terrain;
  std::string sky;  // sky id set by the level setup; the look is registered under it
  EnvironmentLook look;
  std::vector<Landmark> landmarks;
};

class EnvironmentCatalog {
 public:
  static constexpr const char* kFileName = "environments.json";

  static std::optional<EnvironmentCatalog> load_file(const std::filesystem::path& file, std::string& error);
  static std::optional<EnvironmentCatalog> parse(const std::string& text, const std::string& source, std::string& error);

  const std::vector<EnvironmentRecord>& environments() const { return environments_; }
  const EnvironmentRecord* find(const std::string& scene) const;
  const EnvironmentRecord* by_env_num(int envNum) const;

 private:
  std::vector<EnvironmentRecord> environments_;
};

}  // namespace sky
