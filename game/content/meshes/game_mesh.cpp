/*
 * Ties each GameMesh value to its data-file name, the factory function that shapes it and its box,
 * and registers them all with MeshRegistry. Registration runs once and stores the returned handles
 * in an array indexed by the enum value. Both lookups go through it first, so callers need no
 * set-up call of their own. The order of the table's rows is free, because each row names the mesh
 * it belongs to.
 */
#include "game/content/meshes/game_mesh.hpp"

#include <array>
#include <string_view>

#include "game/content/meshes/mesh_builder.hpp"
#include "game/content/meshes/mesh_factory.hpp"

namespace sky {
namespace {

// Includes the slot for None, so that an enum value can index the handle array directly.
constexpr int kCount = static_cast<int>(GameMesh::Count);

struct Row {
  GameMesh mesh;
  // A view of a string literal, which lives as long as the program; register_game_meshes makes a
  // std::string of it for the registry.
  std::string_view name;
  // Several meshes share one function, which is passed the id to tell which of them to build.
  void (*shape)(MeshBuilder& b, GameMesh id);  // the MeshFactory family that models it
  // The centre, then half the size along each axis: the cube's 0.5 makes it one unit wide. The
  // truck, with centre y 1.5 and half height 1.5, stands on y 0, while the warship, with 11.75 and
  // 13.25, reaches 1.5 below its origin. A main rotor's half width equals main_rotor_radius in the
  // aircraft's layout, 6.5 for player aircraft 0, so the two have to change together.
  MeshBounds bounds;
};

// Names are what data files use; boxes are what the factory models each mesh to fit, and what
// colliders for it use.
const Row kRows[] = {
    {GameMesh::Player0Body, "player0_body", MeshFactory::helicopter_body,
     {{0.0f, 0.58f, -1.42f}, {2.76f, 2.13f, 6.44f}}},
    {GameMesh::Player0MainRotor, "player0_main_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.13f, 0.0f}, {6.5f, 0.18f, 6.5f}}},
    {GameMesh::Player0TailRotor, "player0_tail_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.0f, 0.0f}, {0.14f, 1.48f, 1.48f}}},
    {GameMesh::Player1Body, "player1_body", MeshFactory::helicopter_body,
     {{0.0f, 0.37f, -1.77f}, {2.06f, 1.89f, 5.29f}}},
    {GameMesh::Player1MainRotor, "player1_main_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.13f, 0.0f}, {5.5f, 0.18f, 5.5f}}},
    {GameMesh::Player1TailRotor, "player1_tail_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.0f, 0.0f}, {0.14f, 1.36f, 1.36f}}},
    {GameMesh::Player2Body, "player2_body", MeshFactory::helicopter_body,
     {{0.0f, 0.7f, -1.87f}, {3.36f, 2.5f, 7.09f}}},
    {GameMesh::Player2MainRotor, "player2_main_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.13f, 0.0f}, {7.5f, 0.18f, 7.5f}}},
    {GameMesh::Player2TailRotor, "player2_tail_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.0f, 0.0f}, {0.14f, 1.6f, 1.6f}}},
    {GameMesh::Player3Body, "player3_body", MeshFactory::helicopter_body,
     {{0.0f, 0.38f, -1.65f}, {2.56f, 1.93f, 6.07f}}},
    {GameMesh::Player3MainRotor, "player3_main_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.13f, 0.0f}, {6.0f, 0.18f, 6.0f}}},
    {GameMesh::Player3TailRotor, "player3_tail_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.0f, 0.0f}, {0.14f, 0.62f, 0.62f}}},
    {GameMesh::Player4Body, "player4_body", MeshFactory::helicopter_body,
     {{0.0f, 0.65f, -1.71f}, {2.96f, 2.27f, 6.54f}}},
    {GameMesh::Player4MainRotor, "player4_main_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.13f, 0.0f}, {6.8f, 0.18f, 6.8f}}},
    {GameMesh::Player4TailRotor, "player4_tail_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.0f, 0.0f}, {0.14f, 1.52f, 1.52f}}},
    {GameMesh::Player5Body, "player5_body", MeshFactory::helicopter_body,
     {{0.0f, 0.6f, -1.52f}, {3.16f, 2.11f, 6.14f}}},
    {GameMesh::Player5MainRotor, "player5_main_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.13f, 0.0f}, {6.2f, 0.18f, 6.2f}}},
    {GameMesh::Player5TailRotor, "player5_tail_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.0f, 0.0f}, {0.14f, 1.44f, 1.44f}}},
    {GameMesh::Player6Body, "player6_body", MeshFactory::jet,
     {{0.0f, 1.03f, -0.02f}, {5.65f, 1.68f, 8.32f}}},
    {GameMesh::Player7Body, "player7_body", MeshFactory::jet,
     {{0.0f, 1.03f, 0.04f}, {6.25f, 1.68f, 8.66f}}},
    {GameMesh::EnemyHeliBody, "enemy_heli_body", MeshFactory::helicopter_body,
     {{0.0f, 0.68f, -1.77f}, {3.06f, 2.43f, 6.89f}}},
    {GameMesh::EnemyHeliMainRotor, "enemy_heli_main_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.13f, 0.0f}, {7.0f, 0.18f, 7.0f}}},
    {GameMesh::EnemyHeliTailRotor, "enemy_heli_tail_rotor", MeshFactory::helicopter_rotor,
     {{0.0f, 0.0f, 0.0f}, {0.14f, 1.54f, 1.54f}}},
    {GameMesh::EnemyJet, "enemy_jet", MeshFactory::jet,
     {{0.0f, 1.03f, 0.02f}, {5.45f, 1.68f, 8.08f}}},
    {GameMesh::TankHull, "tank_hull", MeshFactory::ground_or_sea,
     {{0.0f, 0.88f, 0.05f}, {1.8f, 0.88f, 3.55f}}},
    {GameMesh::TankTurret, "tank_turret", MeshFactory::ground_or_sea,
     {{0.0f, 0.5f, 1.65f}, {1.3f, 0.5f, 3.26f}}},
    {GameMesh::Truck, "truck", MeshFactory::ground_or_sea,
     {{0.0f, 1.5f, 0.02f}, {1.3f, 1.5f, 3.53f}}},
    {GameMesh::AntiAirGun, "anti_air_gun", MeshFactory::ground_or_sea,
     {{0.0f, 1.33f, 0.51f}, {1.6f, 1.33f, 2.11f}}},
    {GameMesh::Warship, "warship", MeshFactory::ground_or_sea,
     {{0.0f, 11.75f, 1.25f}, {7.5f, 13.25f, 31.25f}}},
    {GameMesh::PatrolBoat, "patrol_boat", MeshFactory::ground_or_sea,
     {{0.0f, 2.0f, 0.25f}, {2.4f, 3.0f, 7.25f}}},
    {GameMesh::BuildingHangar, "building_hangar", MeshFactory::building,
     {{0.0f, 6.06f, 0.02f}, {15.15f, 6.08f, 20.03f}}},
    {GameMesh::BuildingTower, "building_tower", MeshFactory::building,
     {{0.0f, 11.1f, 0.0f}, {4.4f, 11.1f, 4.4f}}},
    {GameMesh::BuildingBarracks, "building_barracks", MeshFactory::building,
     {{0.0f, 3.2f, 0.04f}, {10.0f, 3.2f, 5.04f}}},
    {GameMesh::BuildingBunker, "building_bunker", MeshFactory::building,
     {{0.0f, 1.6f, 0.0f}, {5.0f, 1.6f, 5.0f}}},
    {GameMesh::BuildingFuelTank, "building_fuel_tank", MeshFactory::building,
     {{0.0f, 4.2f, 0.0f}, {4.92f, 4.2f, 5.05f}}},
    {GameMesh::BuildingRadar, "building_radar", MeshFactory::building,
     {{0.0f, 5.99f, 0.64f}, {3.8f, 5.99f, 3.64f}}},
    {GameMesh::BuildingHouse, "building_house", MeshFactory::building,
     {{0.0f, 3.4f, 0.0f}, {4.0f, 3.4f, 5.0f}}},
    {GameMesh::BuildingWarehouse, "building_warehouse", MeshFactory::building,
     {{0.0f, 4.95f, 0.04f}, {12.0f, 4.95f, 8.04f}}},
    {GameMesh::TreePine, "tree_pine", MeshFactory::scenery_or_prop,
     {{0.0f, 6.0f, 0.12f}, {2.44f, 6.0f, 2.38f}}},
    {GameMesh::TreeRound, "tree_round", MeshFactory::scenery_or_prop,
     {{0.15f, 4.4f, 0.0f}, {2.85f, 4.4f, 2.92f}}},
    {GameMesh::PalmTree, "palm_tree", MeshFactory::scenery_or_prop,
     {{1.96f, 4.65f, 0.0f}, {3.04f, 4.69f, 3.12f}}},
    {GameMesh::Rock, "rock", MeshFactory::scenery_or_prop,
     {{0.0f, 1.55f, 0.0f}, {2.6f, 2.35f, 1.8f}}},
    {GameMesh::Cactus, "cactus", MeshFactory::scenery_or_prop,
     {{-0.03f, 2.0f, 0.02f}, {1.07f, 2.0f, 0.38f}}},
    {GameMesh::Helipad, "helipad", MeshFactory::scenery_or_prop,
     {{0.0f, 0.17f, 0.0f}, {10.0f, 0.17f, 10.0f}}},
    {GameMesh::Missile, "missile", MeshFactory::scenery_or_prop,
     {{0.0f, 0.0f, 0.0f}, {0.33f, 0.33f, 1.5f}}},
    {GameMesh::Bullet, "bullet", MeshFactory::scenery_or_prop,
     {{-0.01f, 0.0f, 0.0f}, {0.05f, 0.06f, 0.75f}}},
    {GameMesh::WaypointRing, "waypoint_ring", MeshFactory::scenery_or_prop,
     {{0.0f, 0.0f, 0.0f}, {10.8f, 10.8f, 0.69f}}},
    {GameMesh::RotorDisc, "rotor_disc", MeshFactory::scenery_or_prop,
     {{0.0f, 0.0f, 0.0f}, {1.0f, 0.02f, 1.0f}}},
    {GameMesh::Crate, "crate", MeshFactory::scenery_or_prop,
     {{0.0f, 1.0f, 0.0f}, {1.03f, 1.0f, 1.03f}}},
    {GameMesh::CoinPickup, "coin_pickup", MeshFactory::scenery_or_prop,
     {{0.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 0.22f}}},
    {GameMesh::Cube, "cube", MeshFactory::scenery_or_prop,
     {{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}}},
    {GameMesh::Sphere, "sphere", MeshFactory::scenery_or_prop,
     {{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.48f}}},
};
// None has no row, hence the minus one. Only the number of rows is compared, so a mesh entered
// twice in place of another would still compile and leave the other without a handle.
static_assert(std::size(kRows) == kCount - 1, "every GameMesh has one row");

// Kept inside a function so that the array is ready whenever it is first asked for, whatever order
// static objects are set up in. The slots begin as default handles, and slot 0 stays that way
// because no row names None.
std::array<MeshHandle, kCount>& handles() {
  static std::array<MeshHandle, kCount> h{};
  return h;
}

}  // namespace

// The flag is a plain static without a lock, so the first call has to finish before another thread
// makes one.
void register_game_meshes() {
  static bool done = false;
  if (done) return;
  // Set before the loop, so a call made while registration is under way returns at once and adds
  // nothing twice.
  done = true;
  for (const Row& r : kRows) {
    const GameMesh m = r.mesh;
    const auto shape = r.shape;
    // The callback holds copies of the id and the function pointer, so it does not depend on the
    // loop's variables if the registry runs it later.
    handles()[static_cast<std::size_t>(m)] = MeshRegistry::add(std::string(r.name), r.bounds, [m, shape] {
      // Each run starts from an empty builder, so no geometry carries over from another mesh.
      MeshBuilder b;
      shape(b, m);
      return b.take();
    });
  }
}

// Asks for registration on every call, which after the first costs a single test. None gives the
// default handle in slot 0; Count or a larger value falls outside the array and gives a default
// handle as well.
MeshHandle mesh(GameMesh m) {
  register_game_meshes();
  const auto i = static_cast<std::size_t>(m);
  return i < handles().size() ? handles()[i] : MeshHandle{};
}

// Fetches the handle through mesh, so the registry is filled before it is asked for the box. For
// None it passes on a default handle.
MeshBounds mesh_bounds(GameMesh m) { return MeshRegistry::bounds(mesh(m)); }

}  // namespace sky
