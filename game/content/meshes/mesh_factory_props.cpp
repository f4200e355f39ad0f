// Scenery, weapons, markers and pickups.
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "game/content/meshes/mesh_builder.hpp"
#include "game/content/meshes/mesh_factory.hpp"

namespace sky {

// Adds the shapes for one prop to the builder, picked by id. Each colour call applies to the
// shapes after it, so a colour must come before its shapes. An id without a case adds nothing.
void MeshFactory::scenery_or_prop(MeshBuilder& b, GameMesh id) {
  const glm::vec3 bark(0.36f, 0.25f, 0.15f);
  switch (id) {
    case GameMesh::TreePine:
      b.colour(bark);
      b.frustum({0, 0, 0}, {0, 3.0f, 0}, 0.35f, 0.25f, 5);
      b.colour({0.16f, 0.36f, 0.18f});
      // The foliage starts at 2.0, below the trunk's top at 3.0, and the upper cone starts at 5.5,
      // inside this one, so no gap shows at either joint.
      b.frustum({0, 2.0f, 0}, {0, 7.5f, 0}, 2.5f, 0.6f, 7);
      b.colour({0.19f, 0.42f, 0.20f});
      b.frustum({0, 5.5f, 0}, {0, 12.0f, 0}, 1.8f, 0.0f, 7);
      break;
    case GameMesh::TreeRound:
      b.colour(bark);
      b.frustum({0, 0, 0}, {0, 3.5f, 0}, 0.4f, 0.3f, 5);
      b.colour({0.28f, 0.50f, 0.20f});
      b.ellipsoid({0, 5.5f, 0}, {3.0f, 3.0f, 3.0f}, 4, 7);
      b.colour({0.33f, 0.56f, 0.22f});
      b.ellipsoid({0.8f, 7.0f, 0.4f}, {1.8f, 1.8f, 1.8f}, 3, 6);
      break;
    case GameMesh::PalmTree: {
      // A leaning trunk in pieces, fronds fanning from the top.
      b.colour({0.55f, 0.42f, 0.28f});
      // Holds the joint between trunk pieces. The sideways steps grow from 0.3 to 0.6, so the
      // trunk curves, and after the loop p is the crown at (1.8, 8.8, 0), where the fronds start.
      glm::vec3 p(0, 0, 0);
      for (int i = 0; i < 4; ++i) {
        const glm::vec3 q = p + glm::vec3(0.3f + 0.1f * static_cast<float>(i), 2.2f, 0);
        // Each piece ends at the radius the next one starts with: piece 0 runs from 0.35 to 0.30
        // and piece 1 from 0.30 to 0.25. Change both formulas together or the trunk gets steps.
        b.frustum(p, q, 0.35f - 0.05f * static_cast<float>(i), 0.3f - 0.05f * static_cast<float>(i), 6);
        p = q;
      }
      b.colour({0.25f, 0.55f, 0.18f});
      for (int k = 0; k < 7; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / 7.0f;
        const glm::vec3 dir(std::cos(a), 0, std::sin(a));
        // This is dir turned a quarter turn on the ground plane, so it stays unit length and the
        // frond is 1.2 wide at its middle.
        const glm::vec3 side(-dir.z, 0, dir.x);
        // The middle rises 0.5 above the crown and the tip drops 0.9 below it, which gives the
        // droop. For k = 0 the middle is at (3.4, 9.3, 0) and the tip at (5.0, 7.9, 0).
        const glm::vec3 mid = p + dir * 1.6f + glm::vec3(0, 0.5f, 0), tip = p + dir * 3.2f - glm::vec3(0, 0.9f, 0);
        // Two flat halves: a plate must be planar to stay closed and outward.
        b.plate({p, mid + side * 0.6f, mid - side * 0.6f}, glm::vec3(0, 1, 0), 0.08f);
        b.plate({mid + side * 0.6f, tip, mid - side * 0.6f}, glm::vec3(0, 1, 0), 0.08f);
      }
      break;
    }
    case GameMesh::Rock:
      b.colour({0.48f, 0.45f, 0.42f});
      // With its centre at 1.2 and a vertical radius of 2.0, the rock reaches 0.8 below its
      // origin, so it looks sunk into the ground.
      b.ellipsoid({0, 1.2f, 0}, {3.0f, 2.0f, 2.4f}, 3, 6);
      b.colour({0.55f, 0.52f, 0.48f});
      b.ellipsoid({1.0f, 2.4f, 0.4f}, {1.4f, 1.5f, 1.3f}, 3, 5);
      break;
    case GameMesh::Cactus:
      b.colour({0.30f, 0.52f, 0.28f});
      b.frustum({0, 0, 0}, {0, 4.0f, 0}, 0.4f, 0.32f, 7);
      // Both arms start on the trunk's axis, and their upright parts start 0.1 below the arm's end
      // so that the elbows overlap.
      b.frustum({0, 1.5f, 0}, {-0.9f, 1.6f, 0}, 0.22f, 0.22f, 6);
      b.frustum({-0.9f, 1.5f, 0}, {-0.95f, 3.0f, 0}, 0.22f, 0.18f, 6);
      b.frustum({0, 2.2f, 0}, {0.85f, 2.3f, 0}, 0.2f, 0.2f, 6);
      b.frustum({0.85f, 2.2f, 0}, {0.9f, 3.4f, 0}, 0.2f, 0.16f, 6);
      break;
    case GameMesh::Helipad:
      b.colour({0.35f, 0.36f, 0.37f});
      b.frustum({0, 0, 0}, {0, 0.3f, 0}, 10.0f, 10.0f, 16);
      b.colour({0.95f, 0.95f, 0.92f});
      // The markings are centred at 0.32, just above the pad's top at 0.3, so the surfaces do not
      // flicker against each other.
      b.box({-1.8f, 0.32f, 0}, {0.35f, 0.02f, 2.6f});
      b.box({1.8f, 0.32f, 0}, {0.35f, 0.02f, 2.6f});
      b.box({0, 0.32f, 0}, {1.5f, 0.02f, 0.35f});
      b.colour({0.95f, 0.8f, 0.1f});
      for (int k = 0; k < 8; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / 8.0f;
        b.box({8.5f * std::cos(a), 0.32f, 8.5f * std::sin(a)}, {0.5f, 0.02f, 0.5f});
      }
      break;
    case GameMesh::Missile:
      b.colour({0.90f, 0.90f, 0.88f});
      // The nose points along +z. Sections run from front to back, as in the other lofts.
      b.loft({{1.5f, 0, 0.02f, 0.02f}, {1.1f, 0, 0.15f, 0.15f}, {-1.3f, 0, 0.15f, 0.15f}}, 8);
      b.colour({0.8f, 0.15f, 0.1f});
      // The band is 0.005 wider than the body, which keeps it visible on the outside.
      b.loft({{1.1f, 0, 0.155f, 0.155f}, {0.9f, 0, 0.155f, 0.155f}}, 8);
      b.colour({0.3f, 0.3f, 0.32f});
      for (int k = 0; k < 4; ++k) {
        // One fin is drawn four times, turned to 45, 135, 225 and 315 degrees. Each turn is
        // absolute, so the pop must follow each fin or the turns would add up.
        b.push(glm::rotate(glm::mat4(1.0f), glm::half_pi<float>() * static_cast<float>(k) + glm::quarter_pi<float>(), {0, 0, 1}));
        b.plate({{0.1f, 0, -0.7f}, {0.45f, 0, -1.2f}, {0.45f, 0, -1.45f}, {0.1f, 0, -1.4f}}, {0, 1, 0}, 0.04f);
        b.pop();
      }
      b.colour({1.0f, 0.7f, 0.3f}, 1.0f);
      b.frustum({0, 0, -1.3f}, {0, 0, -1.5f}, 0.12f, 0.08f, 8);
      break;
    case GameMesh::Bullet:
      b.colour({1.0f, 0.85f, 0.4f}, 1.0f);
      b.loft({{0.75f, 0, 0.02f, 0.02f}, {0.5f, 0, 0.06f, 0.06f}, {-0.75f, 0, 0.03f, 0.03f}}, 5);
      break;
    case GameMesh::WaypointRing:
      b.colour({1.0f, 0.78f, 0.15f}, 0.8f);
      b.torus({0, 0, 0}, 10.0f, 0.8f, 32, 6);
      break;
    case GameMesh::RotorDisc:
      b.colour({0.15f, 0.15f, 0.16f});
      // The radius is 1, so the scale given to an instance equals the radius of the disc.
      b.frustum({0, -0.02f, 0}, {0, 0.02f, 0}, 1.0f, 1.0f, 24);
      break;
    case GameMesh::Crate:
      b.colour({0.55f, 0.40f, 0.22f});
      b.box({0, 1.0f, 0}, {1.0f, 1.0f, 1.0f});
      b.colour({0.40f, 0.28f, 0.15f});
      // The bands are slightly wider than the body, so their faces do not coincide with its sides.
      for (float y : {0.1f, 1.9f}) b.box({0, y, 0}, {1.03f, 0.1f, 1.03f});
      b.box({0, 1.0f, 0}, {1.03f, 0.9f, 0.12f});
      break;
    case GameMesh::CoinPickup:
      b.colour({1.0f, 0.80f, 0.15f}, 0.25f);
      b.frustum({0, 0, -0.2f}, {0, 0, 0.2f}, 1.5f, 1.5f, 16);
      b.colour({0.85f, 0.60f, 0.08f}, 0.25f);
      // The inner disc is 0.02 longer at each end than the rim disc, so it shows on both faces of
      // the coin.
      b.frustum({0, 0, -0.22f}, {0, 0, 0.22f}, 1.0f, 1.0f, 16);
      break;
    case GameMesh::Cube:
      b.colour({0.8f, 0.8f, 0.8f});
      b.box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
      break;
    case GameMesh::Sphere:
      b.colour({0.8f, 0.8f, 0.8f});
      b.ellipsoid({0, 0, 0}, {0.5f, 0.5f, 0.5f}, 6, 10);
      break;
    default:
      break;
  }
}

}  // namespace sky
