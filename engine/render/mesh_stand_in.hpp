#pragma once
// What a mesh a pixel or two across is drawn as: the box around it in the mesh's average colour.
// At that size nobody sees more than a speck of the right colour in the right place, and the box
// is 12 facets where the mesh may be hundreds.
#include "engine/render/mesh_data.hpp"

namespace sky {

// Empty for an empty mesh. The colour is the facets' average weighted by their area, the glow
// (alpha byte) likewise; each face of the box faces outward with its own normal.
MeshData mesh_stand_in(const MeshData& mesh);

}  // namespace sky
