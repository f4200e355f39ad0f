/*
 * Forwards every call to one table shared by the whole process, which hands out handles for named
 * grounds.
 */
#include "engine/physics/terrain_registry.hpp"

#include "engine/content/named_registry.hpp"

namespace sky {
namespace {
NamedRegistry<TerrainHandle, TerrainDesc>& terrains() {
  // Built on the first call, so registering from another file's static initialiser does not depend
  // on initialisation order.
  static NamedRegistry<TerrainHandle, TerrainDesc> r;
  return r;
}
}  // namespace

TerrainHandle TerrainRegistry::add(std::string name, TerrainDesc terrain) {
  return terrains().add(std::move(name), std::move(terrain), "terrain");
}
TerrainHandle TerrainRegistry::find(std::string_view name) { return terrains().find(name); }
std::string_view TerrainRegistry::name(TerrainHandle terrain) { return terrains().name(terrain); }
const TerrainDesc* TerrainRegistry::get(TerrainHandle terrain) { return terrains().get(terrain); }
WaterKind TerrainRegistry::water(TerrainHandle terrain) {
  // A handle without a ground reads as having no water.
  const TerrainDesc* t = get(terrain);
  return t ? t->water : WaterKind::None;
}
int TerrainRegistry::count() { return terrains().count(); }

}  // namespace sky
