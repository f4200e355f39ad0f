// Vehicles and ships: tank hull and turret, truck, anti-air gun, warship, patrol boat.
#include <glm/gtc/matrix_transform.hpp>

#include "game/content/meshes/mesh_builder.hpp"
#include "game/content/meshes/mesh_factory.hpp"

namespace sky {
namespace {

const glm::vec3 kOlive(0.36f, 0.38f, 0.22f), kOliveDark(0.24f, 0.26f, 0.15f), kTrack(0.12f, 0.12f, 0.12f);
const glm::vec3 kHull(0.52f, 0.55f, 0.58f), kHullDark(0.30f, 0.32f, 0.35f), kDeck(0.42f, 0.40f, 0.36f);
const glm::vec3 kRed(0.70f, 0.10f, 0.08f), kBlack(0.08f, 0.08f, 0.09f), kWhite(0.92f, 0.92f, 0.90f);

// Each wheel is a 0.4 wide cylinder along X. The track colour is still set on return, so the
// caller must choose a colour before its next part.
void wheels(MeshBuilder& b, float x, float y, const std::initializer_list<float>& zs, float r) {
  b.colour(kTrack);
  for (float z : zs) b.frustum({x - 0.2f, y, z}, {x + 0.2f, y, z}, r, r, 8);
}

}  // namespace

// Forward is +Z for every model here. The braces in loft calls are z, y, half width, half height
// and then x, which defaults to 0, so an x offset has to come last.
void MeshFactory::ground_or_sea(MeshBuilder& b, GameMesh id) {
  switch (id) {
    case GameMesh::TankHull:
      b.colour(kTrack);
      // Each track covers x from 1.0 to 1.8 on its side and y from 0 to 0.9. The end sections are
      // shorter and sit higher, which lifts the track's ends off the ground.
      for (float sx : {-1.0f, 1.0f})
        b.loft({{3.6f, 0.55f, 0.38f, 0.15f, sx * 1.4f},
                {3.2f, 0.45f, 0.4f, 0.45f, sx * 1.4f},
                {-3.2f, 0.45f, 0.4f, 0.45f, sx * 1.4f},
                {-3.5f, 0.6f, 0.38f, 0.2f, sx * 1.4f}},
               4);
      b.colour(kOlive);
      // Moving the shorter top back by 0.3 gives a long slope at the front, from z = 3.3 to 2.3,
      // and a steeper one at the back, from -3.3 to -2.9.
      b.tapered_box({0, 1.3f, 0}, {1.5f, 0.45f, 3.3f}, {1.3f, 2.6f}, {0, 0, -0.3f});
      b.colour(kOliveDark);
      // Half width 1.8 matches the outer edges of the tracks, 1.4 + 0.4, so the guards cover them
      // exactly.
      b.box({0, 1.0f, 0}, {1.8f, 0.08f, 3.4f});  // track guards
      b.colour(kBlack);
      b.box({0, 1.3f, -3.25f}, {0.8f, 0.25f, 0.08f});  // engine grille
      break;
    case GameMesh::TankTurret:
      b.colour(kOlive);
      // The turret is a mesh of its own with its base at y = 0, not at the hull's top of 1.75, so
      // raising it onto the hull is not done here.
      b.tapered_box({0, 0.4f, 0}, {1.3f, 0.4f, 1.6f}, {1.0f, 1.2f}, {0, 0, -0.15f});
      b.colour(kOliveDark);
      b.frustum({0, 0.45f, 1.2f}, {0, 0.5f, 4.8f}, 0.17f, 0.12f, 8);
      b.frustum({0, 0.5f, 4.4f}, {0, 0.5f, 4.9f}, 0.2f, 0.2f, 8);  // muzzle brake
      b.frustum({0.5f, 0.8f, -0.3f}, {0.5f, 1.0f, -0.3f}, 0.35f, 0.3f, 8);  // hatch
      b.colour(kRed);
      b.box({0, 0.55f, -1.55f}, {0.5f, 0.15f, 0.06f});
      break;
    case GameMesh::Truck:
      // Height and radius are both 0.5, so the wheels touch y = 0. Change them together.
      wheels(b, -1.1f, 0.5f, {2.3f, -1.2f, -2.5f}, 0.5f);
      wheels(b, 1.1f, 0.5f, {2.3f, -1.2f, -2.5f}, 0.5f);
      b.colour(kOliveDark);
      b.box({0, 0.95f, 0}, {1.15f, 0.2f, 3.5f});  // chassis
      b.colour(kOlive);
      b.tapered_box({0, 1.9f, 2.5f}, {1.2f, 0.8f, 1.0f}, {1.15f, 0.7f}, {0, 0, -0.2f});  // cab
      b.colour({0.25f, 0.35f, 0.42f});
      b.box({0, 2.15f, 3.32f}, {1.0f, 0.3f, 0.05f});  // windscreen
      b.colour({0.40f, 0.36f, 0.24f});
      b.box({0, 2.0f, -1.0f}, {1.3f, 1.0f, 2.4f});  // canvas cover
      b.colour({1.0f, 0.95f, 0.7f}, 1.0f);
      for (float sx : {-0.8f, 0.8f}) b.box({sx, 1.35f, 3.52f}, {0.15f, 0.1f, 0.03f});
      break;
    case GameMesh::AntiAirGun:
      b.colour(kOliveDark);
      b.tapered_box({0, 0.35f, 0}, {1.6f, 0.35f, 1.6f}, {1.4f, 1.4f});
      b.colour(kOlive);
      b.frustum({0, 0.7f, 0}, {0, 1.4f, 0}, 0.9f, 0.7f, 8);
      // Starts at y = 1.35, slightly below the pedestal's top at 1.4, so no gap can show between
      // them.
      b.tapered_box({0, 1.8f, 0}, {0.9f, 0.45f, 0.8f}, {0.7f, 0.6f});
      b.colour(kBlack);
      for (float sx : {-0.35f, 0.35f})
        b.frustum({sx, 1.9f, 0.4f}, {sx, 2.6f, 2.6f}, 0.09f, 0.07f, 6);
      break;
    case GameMesh::Warship: {
      // Hull: pointed bow, square stern, a dark band at the waterline.
      b.colour(kHullDark);
      // A half width of 0.2 at the first section makes the bow, while the last keeps 6.5 for the
      // flat stern. Amidships this part spans y from -1.5 to 3.5.
      b.loft({{32.0f, 1.5f, 0.2f, 2.0f}, {24.0f, 1.0f, 5.0f, 2.5f}, {-24.0f, 1.0f, 7.0f, 2.5f},
              {-30.0f, 1.2f, 6.5f, 2.2f}},
             4);
      b.colour(kHull);
      // Amidships the upper hull begins at y = 3.0, overlapping the dark part by 0.5, and is 0.5
      // wider on each side, so the dark colour shows only below it.
      b.loft({{32.5f, 5.5f, 0.2f, 2.0f}, {24.0f, 5.0f, 5.5f, 2.0f}, {-24.0f, 5.0f, 7.5f, 2.0f},
              {-30.0f, 5.0f, 7.0f, 2.0f}},
             4);
      b.colour(kDeck);
      b.box({0, 7.05f, -3.0f}, {6.8f, 0.05f, 26.0f});
      // Superstructure, bridge, mast, funnel.
      b.colour(kHull);
      // The tiers stack by height: this one fills 7 to 13, the bridge 13 to 16, and the mast
      // starts at 16.
      b.tapered_box({0, 10.0f, 2.0f}, {5.0f, 3.0f, 8.0f}, {4.2f, 7.0f}, {0, 0, -0.5f});
      b.tapered_box({0, 14.5f, 4.0f}, {3.8f, 1.5f, 3.0f}, {3.4f, 2.4f});
      b.colour({0.20f, 0.28f, 0.35f});
      b.box({0, 14.8f, 7.05f}, {3.5f, 0.6f, 0.1f});  // bridge windows
      b.colour(kHullDark);
      b.frustum({0, 16.0f, 3.0f}, {0, 25.0f, 3.0f}, 0.35f, 0.15f, 6);
      b.box({0, 22.0f, 3.0f}, {2.5f, 0.12f, 0.12f});
      b.colour(kHull);
      b.tapered_box({0, 11.0f, -8.0f}, {1.8f, 4.0f, 2.4f}, {1.5f, 2.0f}, {0, 0, -0.8f});
      b.colour(kBlack);
      // The funnel's top is shifted back by 0.8 from z = -8, so its cap must sit at -8.8. It is
      // slightly smaller than that top and rests on it at y = 15.
      b.box({0, 15.05f, -8.8f}, {1.45f, 0.05f, 1.9f});
      // Gun turrets fore and aft.
      for (float z : {16.0f, -19.0f}) {
        // Points the barrels away from the middle of the ship: the fore pair runs from z = 17.5 to
        // 23, the aft pair from -20.5 to -26. The turret itself is symmetric along z and needs no
        // turning.
        const float dir = z > 0 ? 1.0f : -1.0f;
        b.colour(kHull);
        b.tapered_box({0, 7.9f, z}, {2.2f, 0.8f, 2.6f}, {1.8f, 2.0f});
        b.colour(kHullDark);
        for (float sx : {-0.6f, 0.6f}) b.frustum({sx, 8.1f, z + dir * 1.5f}, {sx, 8.4f, z + dir * 7.0f}, 0.22f, 0.16f, 6);
      }
      b.colour(kRed);
      b.box({0, 7.1f, 27.5f}, {1.5f, 0.06f, 1.5f});
      break;
    }
    case GameMesh::PatrolBoat:
      b.colour(kWhite);
      b.loft({{7.5f, 1.5f, 0.1f, 1.4f}, {4.0f, 1.0f, 2.1f, 1.6f}, {-7.0f, 1.0f, 2.4f, 1.5f}}, 4);
      b.colour(kHullDark);
      // Reaches down to y = -1.0, below the white hull's lowest point of -0.6. Amidships it is 0.1
      // narrower on each side, so its upper part stays hidden inside that hull.
      b.loft({{7.0f, -0.4f, 0.1f, 0.6f}, {4.0f, -0.4f, 2.0f, 0.6f}, {-7.0f, -0.4f, 2.3f, 0.6f}}, 4);
      b.colour({0.55f, 0.58f, 0.60f});
      b.tapered_box({0, 3.4f, -0.5f}, {1.6f, 0.9f, 2.2f}, {1.4f, 1.6f}, {0, 0, -0.3f});
      b.colour({0.20f, 0.28f, 0.35f});
      b.box({0, 3.7f, 1.65f}, {1.4f, 0.3f, 0.06f});
      b.colour(kHullDark);
      // Stands at z = -0.8, the centre of the cabin roof once its top has been shifted back by
      // 0.3, and starts at the roof's height of 4.3.
      b.frustum({0, 4.3f, -0.8f}, {0, 5.0f, -0.8f}, 0.1f, 0.08f, 5);
      b.frustum({0, 2.8f, 4.5f}, {0, 3.1f, 6.5f}, 0.1f, 0.08f, 5);  // bow gun
      b.colour(kRed);
      b.box({0, 2.52f, -3.5f}, {2.2f, 0.04f, 0.6f});
      break;
    default:
      break;
  }
}

}  // namespace sky
