/*
 * Holds the meshes in one process-wide table behind static functions: adding stores a box and a
 * builder under a name, and the handle then leads back to them.
 */
#include "engine/render/mesh_registry.hpp"

#include "engine/content/named_registry.hpp"

namespace sky {
namespace {
struct Entry {
  MeshBounds bounds;
  MeshRegistry::Build build;
};
NamedRegistry<MeshHandle, Entry>& meshes() {
  // Created on the first call, so it exists however early a mesh is added.
  static NamedRegistry<MeshHandle, Entry> r;
  return r;
}
}  // namespace

MeshHandle MeshRegistry::add(std::string name, MeshBounds bounds, Build build) {
  return meshes().add(std::move(name), {bounds, std::move(build)}, "mesh");
}
MeshHandle MeshRegistry::find(std::string_view name) { return meshes().find(name); }
std::string_view MeshRegistry::name(MeshHandle mesh) { return meshes().name(mesh); }
MeshBounds MeshRegistry::bounds(MeshHandle mesh) {
  const Entry* e = meshes().get(mesh);
  return e ? e->bounds : MeshBounds{};
}
MeshData MeshRegistry::build(MeshHandle mesh) {
  const Entry* e = meshes().get(mesh);
  // A mesh added with an empty builder gives empty data, as calling it would throw.
  return e && e->build ? e->build() : MeshData{};
}
int MeshRegistry::count() { return meshes().count(); }

}  // namespace sky
