// Buildings: hangar, control tower, barracks, bunker, fuel tank, radar, house, warehouse.
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "game/content/meshes/mesh_builder.hpp"
#include "game/content/meshes/mesh_factory.hpp"

namespace sky {
namespace {
const glm::vec3 kConcrete(0.62f, 0.60f, 0.56f), kConcreteDark(0.42f, 0.41f, 0.39f);
const glm::vec3 kMetal(0.50f, 0.54f, 0.52f), kRoofRed(0.62f, 0.24f, 0.18f), kWindow(0.20f, 0.28f, 0.36f);
const glm::vec3 kCamo(0.40f, 0.42f, 0.30f), kDoor(0.26f, 0.27f, 0.26f);
}  // namespace

// Each building stands on y = 0, so a box resting on the ground has its centre at half its height.
// Doors face +Z. A colour applies to every part after it until the next colour call.
void MeshFactory::building(MeshBuilder& b, GameMesh id) {
  switch (id) {
    case GameMesh::BuildingHangar:
      // A barrel roof from slices, open dark door at the front.
      b.colour(kMetal);
      // Eight slices of 22.5 degrees cover half an ellipse 30 wide and 12 high. The first runs
      // from (15, 0) to about (13.9, 4.6). Each slice is its own plate because the arch as a whole
      // is not convex.
      for (int i = 0; i < 8; ++i) {
        const float a0 = glm::pi<float>() * static_cast<float>(i) / 8.0f;
        const float a1 = glm::pi<float>() * static_cast<float>(i + 1) / 8.0f;
        const glm::vec3 p0(15.0f * std::cos(a0), 12.0f * std::sin(a0), 0), p1(15.0f * std::cos(a1), 12.0f * std::sin(a1), 0);
        // Alternating shades keep neighbouring slices distinct.
        b.colour(i % 2 ? kMetal : kMetal * 0.92f);
        b.plate({p0 + glm::vec3(0, 0, 20.0f), p1 + glm::vec3(0, 0, 20.0f), p1 - glm::vec3(0, 0, 20.0f),
                 p0 - glm::vec3(0, 0, 20.0f)},
                glm::normalize(glm::vec3((p0 + p1) * 0.5f)), 0.3f);
      }
      b.colour(kConcreteDark);
      b.box({0, 5.0f, -19.8f}, {14.0f, 5.0f, 0.2f});
      b.colour(kDoor);
      b.box({0, 4.2f, 19.8f}, {10.0f, 4.2f, 0.2f});
      b.colour(kMetal * 0.8f);
      // The side panels span 10 to 15 from the middle, meeting the door's edges at 10, and are
      // 0.05 deeper at the front than the door.
      b.box({-12.5f, 4.2f, 19.8f}, {2.5f, 4.2f, 0.25f});
      b.box({12.5f, 4.2f, 19.8f}, {2.5f, 4.2f, 0.25f});
      break;
    case GameMesh::BuildingTower:
      b.colour(kConcrete);
      b.tapered_box({0, 7.0f, 0}, {2.6f, 7.0f, 2.6f}, {2.0f, 2.0f});
      b.colour(kConcreteDark);
      b.box({0, 14.3f, 0}, {3.2f, 0.3f, 3.2f});
      b.colour(kWindow);
      // The glass starts at 14.6, the top of the slab, and ends at 17.8, the underside of the
      // roof, flaring from 3.0 to 4.2. Changing one height means moving its neighbours too.
      b.tapered_box({0, 16.2f, 0}, {3.0f, 1.6f, 3.0f}, {4.2f, 4.2f});
      b.colour(kConcrete);
      b.box({0, 18.0f, 0}, {4.4f, 0.2f, 4.4f});
      b.colour(kConcreteDark);
      b.frustum({0, 18.2f, 0}, {0, 22.0f, 0}, 0.12f, 0.06f, 4);
      b.colour({1.0f, 0.2f, 0.1f}, 1.0f);
      b.box({0, 22.0f, 0}, {0.2f, 0.2f, 0.2f});
      break;
    case GameMesh::BuildingBarracks:
      b.colour(kCamo);
      b.box({0, 2.0f, 0}, {10.0f, 2.0f, 5.0f});
      b.colour(kCamo * 0.75f);
      // The top keeps its full x extent but narrows to 0.3 in z, giving a ridge along X. The house
      // below narrows x instead, so its ridge runs along Z.
      b.tapered_box({0, 5.2f, 0}, {10.0f, 1.2f, 5.0f}, {10.0f, 0.3f});
      b.colour(kWindow);
      // Centred just outside the wall at z = 5, each window stands 0.07 proud of it. Flush faces
      // would flicker against each other in the depth test.
      for (float x : {-7.0f, -3.5f, 3.5f, 7.0f}) b.box({x, 2.6f, 5.02f}, {0.9f, 0.6f, 0.05f});
      b.colour(kDoor);
      b.box({0, 1.2f, 5.02f}, {1.0f, 1.2f, 0.05f});
      break;
    case GameMesh::BuildingBunker:
      b.colour(kConcreteDark);
      b.tapered_box({0, 1.6f, 0}, {5.0f, 1.6f, 5.0f}, {3.6f, 3.6f});
      b.colour({0.08f, 0.08f, 0.09f});
      // The front wall slopes and lies at about z = 4.17 at this height, so the box is deep
      // enough, 3.2 to 4.6, to show through it.
      b.box({0, 1.9f, 3.9f}, {2.2f, 0.25f, 0.7f});
      break;
    case GameMesh::BuildingFuelTank:
      b.colour({0.85f, 0.85f, 0.82f});
      b.frustum({0, 0, 0}, {0, 7.5f, 0}, 5.0f, 5.0f, 14);
      b.colour({0.72f, 0.72f, 0.70f});
      b.frustum({0, 7.5f, 0}, {0, 8.4f, 0}, 5.0f, 3.0f, 14);
      b.colour({0.75f, 0.15f, 0.1f});
      // The band is just 0.05 wider than the tank, so it must share the tank's axis and 14 sides.
      // With other corners, its flats, about 4.92 from the axis, would sink inside the tank's
      // corners at 5.0.
      b.frustum({0, 5.0f, 0}, {0, 5.8f, 0}, 5.05f, 5.05f, 14);
      break;
    case GameMesh::BuildingRadar:
      b.colour(kConcrete);
      b.tapered_box({0, 2.0f, 0}, {3.0f, 2.0f, 3.0f}, {2.6f, 2.6f});
      b.colour(kMetal);
      b.frustum({0, 4.0f, 0}, {0, 8.0f, 0}, 0.5f, 0.3f, 6);
      // The rotation is on the right, so the dish tilts about its own origin before being lifted
      // to y = 10. Its axis goes from about 53 to 73 degrees above the horizon.
      b.push(glm::translate(glm::mat4(1.0f), {0, 10.0f, 0}) * glm::rotate(glm::mat4(1.0f), glm::radians(-20.0f), {1, 0, 0}));
      b.colour({0.85f, 0.86f, 0.86f});
      b.frustum({0, -0.6f, 0}, {0, 0.6f, 0.9f}, 0.3f, 3.8f, 12);
      b.pop();
      break;
    case GameMesh::BuildingHouse:
      b.colour({0.86f, 0.80f, 0.68f});
      b.box({0, 2.2f, 0}, {3.8f, 2.2f, 4.8f});
      b.colour(kRoofRed);
      // The roof starts at 4.4, where the walls end, and overhangs them by 0.2 on each side.
      b.tapered_box({0, 5.6f, 0}, {4.0f, 1.2f, 5.0f}, {0.1f, 5.0f});
      b.colour(kWindow);
      for (float z : {-2.5f, 2.5f}) {
        b.box({3.82f, 2.6f, z}, {0.05f, 0.6f, 0.7f});
        b.box({-3.82f, 2.6f, z}, {0.05f, 0.6f, 0.7f});
      }
      b.colour(kDoor);
      b.box({0, 1.1f, 4.82f}, {0.7f, 1.1f, 0.05f});
      break;
    case GameMesh::BuildingWarehouse:
      b.colour({0.58f, 0.50f, 0.42f});
      b.box({0, 3.8f, 0}, {12.0f, 3.8f, 8.0f});
      b.colour({0.42f, 0.46f, 0.48f});
      b.tapered_box({0, 8.7f, 0}, {12.0f, 1.2f, 8.0f}, {12.0f, 1.0f});
      b.colour(kDoor);
      for (float x : {-6.0f, 0.0f, 6.0f}) b.box({x, 2.5f, 8.02f}, {2.0f, 2.5f, 0.05f});
      break;
    default:
      break;
  }
}

}  // namespace sky
