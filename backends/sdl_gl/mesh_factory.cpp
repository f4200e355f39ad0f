/*
 * Turns a mesh id into geometry by sorting it into a family. build() starts a fresh MeshBuilder,
 * hands it with the id to a single family method, then returns what take() gives back. build()
 * itself keeps nothing between calls.
 */
#include "backends/sdl_gl/mesh_factory.hpp"

#include "backends/sdl_gl/mesh_builder.hpp"

namespace sky {

MeshData MeshFactory::build(MeshId id) {
  MeshBuilder b;
  switch (id) {
    case MeshId::Player0Body: case MeshId::Player1Body: case MeshId::Player2Body:
    case MeshId::Player3Body: case MeshId::Player4Body: case MeshId::Player5Body:
    case MeshId::EnemyHeliBody:
      helicopter_body(b, id);
      break;
    case MeshId::Player0MainRotor: case MeshId::Player0TailRotor: case MeshId::Player1MainRotor:
    case MeshId::Player1TailRotor: case MeshId::Player2MainRotor: case MeshId::Player2TailRotor:
    case MeshId::Player3MainRotor: case MeshId::Player3TailRotor: case MeshId::Player4MainRotor:
    case MeshId::Player4TailRotor: case MeshId::Player5MainRotor: case MeshId::Player5TailRotor:
    case MeshId::EnemyHeliMainRotor: case MeshId::EnemyHeliTailRotor:
      helicopter_rotor(b, id);
      break;
    case MeshId::Player6Body: case MeshId::Player7Body: case MeshId::EnemyJet:
      jet(b, id);
      break;
    case MeshId::TankHull: case MeshId::TankTurret: case MeshId::Truck: case MeshId::AntiAirGun:
    case MeshId::Warship: case MeshId::PatrolBoat:
      ground_or_sea(b, id);
      break;
    case MeshId::BuildingHangar: case MeshId::BuildingTower: case MeshId::BuildingBarracks:
    case MeshId::BuildingBunker: case MeshId::BuildingFuelTank: case MeshId::BuildingRadar:
    case MeshId::BuildingHouse: case MeshId::BuildingWarehouse:
      building(b, id);
      break;
    // Neither id names a shape: no family method runs, and take() is called on an untouched
    // builder.
    case MeshId::None: case MeshId::Count:
      break;
    // Ids not listed above land here, so a new aircraft, vehicle or building needs its own case or
    // it is sent to the scenery method.
    default:
      scenery_or_prop(b, id);
      break;
  }
  return b.take();
}

}  // namespace sky
