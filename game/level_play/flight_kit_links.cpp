#include "game/level_play/flight_kit_links.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/content/level_catalog.hpp"

namespace sky {
namespace {

// Stand-in for the kit's pilots: flies a level circle round where it was placed, so a level
// looks alive before the real aircraft land. It has no collider and cannot be shot; kills are
// reported through LevelManager.reportKill meanwhile.
class EnemyStandIn : public Behaviour {
 public:
  static constexpr const char* kClassName = "EnemyStandIn";
  glm::vec3 centre{0};
  float radius = 0, angle = 0, speed = 30;

  void on_update() override {
    if (radius <= 0) return;
    angle += speed / radius * time().delta_time();
    const glm::vec3 p = centre + glm::vec3(std::sin(angle), 0, std::cos(angle)) * radius;
    const glm::vec3 ahead = centre + glm::vec3(std::sin(angle + 0.1f), 0, std::cos(angle + 0.1f)) * radius;
    transform().set_position(p);
    transform().look_at(ahead);
  }
};

MeshId target_mesh(const std::string& kind) {
  if (kind == "tank") return MeshId::TankHull;
  if (kind == "truck") return MeshId::Truck;
  if (kind == "anti_air_gun") return MeshId::AntiAirGun;
  if (kind == "warship") return MeshId::Warship;
  if (kind == "patrol_boat") return MeshId::PatrolBoat;
  if (kind == "hangar") return MeshId::BuildingHangar;
  if (kind == "tower") return MeshId::BuildingTower;
  if (kind == "barracks") return MeshId::BuildingBarracks;
  if (kind == "bunker") return MeshId::BuildingBunker;
  if (kind == "fuel_tank") return MeshId::BuildingFuelTank;
  if (kind == "radar") return MeshId::BuildingRadar;
  if (kind == "house") return MeshId::BuildingHouse;
  if (kind == "warehouse") return MeshId::BuildingWarehouse;
  return MeshId::Cube;
}

void add_rotors(World& w, GameObject& body, const AircraftLayout& l) {
  if (l.main_rotor != MeshId::None) {
    auto& r = w.create_object("MainRotor", &body);
    r.transform().set_local_position(l.main_rotor_pivot);
    r.add<MeshRenderer>(l.main_rotor);
  }
  if (l.tail_rotor != MeshId::None) {
    auto& r = w.create_object("TailRotor", &body);
    r.transform().set_local_position(l.tail_rotor_pivot);
    r.add<MeshRenderer>(l.tail_rotor);
  }
}

}  // namespace

Ref<FlightModel> flight_model_of(GameObject&) { return {}; }

float* flight_view_follow_speed(World&) { return nullptr; }

void flight_view_back_to_first_camera(World&) {}

GameObject& make_player_aircraft(World& w, int index, GameObject* parent) {
  auto& o = w.create_object("PlayerAircraft" + std::to_string(index), parent);
  o.set_tag("Player");
  const AircraftLayout& l = player_aircraft_layout(index);
  auto& graphic = w.create_object("Graphic", &o);
  graphic.add<MeshRenderer>(l.body);
  add_rotors(w, graphic, l);
  w.create_object("StartPos", &o);
  o.set_active(false);
  return o;
}

GameObject& make_enemy(World& w, const LevelPlacement& p, GameObject* parent) {
  auto& o = w.create_object(p.kind, parent);
  o.set_tag("Enemy");
  o.transform().set_position(p.position);
  o.transform().set_euler_angles({0, p.heading, 0});
  if (p.kind == "helicopter" || p.kind == "base_helicopter" || p.kind == "jet") {
    const AircraftLayout& l = p.kind == "jet" ? enemy_jet_layout() : enemy_helicopter_layout();
    o.add<MeshRenderer>(l.body);
    add_rotors(w, o, l);
    auto& patrol = o.add<EnemyStandIn>();
    patrol.radius = p.patrolRadius;
    patrol.centre = p.position - glm::vec3(std::sin(0.0f), 0, std::cos(0.0f)) * p.patrolRadius;
  } else {
    o.add<MeshRenderer>(target_mesh(p.kind));
  }
  return o;
}

int push_bodies_in_radius(World&, glm::vec3, float, float, float) { return 0; }

void set_forward_speed(const Ref<FlightModel>&, float) {}

void set_menu_from_gameplay() {
  Log::once("menu-from-gameplay", "the menu scene is not built yet: it will open on its home panel");
}

}  // namespace sky
