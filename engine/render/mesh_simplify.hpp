#pragma once
// What a mesh a few pixels across is drawn as: the same mesh with fewer facets, its corners
// merged pair by pair where that moves its surface least (each corner keeps the planes of the
// facets it touched and pays for straying from them), so the outline and the colours stay while
// the facet count drops to a fraction. On a software rasteriser every facet costs the main
// thread, and an aircraft twenty pixels wide needs no five hundred of them.
#include <cstddef>

#include "engine/render/mesh_data.hpp"

namespace sky {

// At most `max_triangles` facets where the mesh allows it without folding facets over (it may
// stop above); each keeps the colour of the facet it came from, with its own flat normal. A mesh
// already that small comes back as it is.
MeshData mesh_simplified(const MeshData& mesh, std::size_t max_triangles);

}  // namespace sky
