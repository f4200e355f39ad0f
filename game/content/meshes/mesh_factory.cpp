/*
 * Maps a mesh id to the family function that models it and returns the finished geometry. Each
 * call uses a fresh builder, so no colour, transform or vertex leaks from one mesh into the next.
 */
#include "game/content/meshes/mesh_factory.hpp"

#include "game/content/meshes/mesh_builder.hpp"

namespace sky {

MeshData MeshFactory::build(GameMesh id) {
  MeshBuilder b;
  switch (id) {
    case GameMesh::Player0Body: case GameMesh::Player1Body: case GameMesh::Player2Body:
    case GameMesh::Player3Body: case GameMesh::Player4Body: case GameMesh::Player5Body:
    case GameMesh::EnemyHeliBody:
      helicopter_body(b, id);
      break;
    case GameMesh::Player0MainRotor: case GameMesh::Player0TailRotor: case GameMesh::Player1MainRotor:
    case GameMesh::Player1TailRotor: case GameMesh::Player2MainRotor: case GameMesh::Player2TailRotor:
    case GameMesh::Player3MainRotor: case GameMesh::Player3TailRotor: case GameMesh::Player4MainRotor:
    case GameMesh::Player4TailRotor: case GameMesh::Player5MainRotor: case GameMesh::Player5TailRotor:
    case GameMesh::EnemyHeliMainRotor: case GameMesh::EnemyHeliTailRotor:
      helicopter_rotor(b, id);
      break;
    case GameMesh::Player6Body: case GameMesh::Player7Body: case GameMesh::EnemyJet:
      jet(b, id);
      break;
    case GameMesh::TankHull: case GameMesh::TankTurret: case GameMesh::Truck: case GameMesh::AntiAirGun:
    case GameMesh::Warship: case GameMesh::PatrolBoat:
      ground_or_sea(b, id);
      break;
    // An id listed here also needs its own case in building, whose default adds nothing and would
    // leave the mesh empty.
    case GameMesh::BuildingHangar: case GameMesh::BuildingTower: case GameMesh::BuildingBarracks:
    case GameMesh::BuildingBunker: case GameMesh::BuildingFuelTank: case GameMesh::BuildingRadar:
    case GameMesh::BuildingHouse: case GameMesh::BuildingWarehouse:
      building(b, id);
      break;
    // These two yield a mesh without vertices. They must be named, or they would fall through to
    // scenery_or_prop, as any id not listed above does.
    case GameMesh::None: case GameMesh::Count:
      break;
    default:
      scenery_or_prop(b, id);
      break;
  }
  return b.take();
}

}  // namespace sky
