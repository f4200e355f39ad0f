/*
 * Checks the path from aircraft data to finished game objects. The roster tests load the shipped
 * JSON and feed broken variants to the parser, expecting messages that point at the faulty field.
 * The factory tests then spawn player and enemy aircraft and ground targets, and compare their
 * names, tags, children, components and numbers with the roster and the enemy kind. Hangar order
 * matters throughout: indices 0 to 5 are helicopters, 6 and 7 are jets, and the index also selects
 * the body mesh.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/aircraft/aircraft_factory.hpp"
#include "game/aircraft/aircraft_roster.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/aircraft/enemy_jet_pilot.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/helicopter_ai_fly.hpp"
#include "game/aircraft/helicopter_ai_fly_for_base.hpp"
#include "game/aircraft/player_controller.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "game/content/meshes/game_mesh.hpp"
#include "tests/aircraft/flight_test_world.hpp"

namespace sky {
namespace {

TEST(AircraftRoster, TheShippedFileListsEightAircraftInHangarOrderWithDistinctStats) {
  std::string error;
  auto roster = AircraftRoster::load(std::string(SKYREND_ASSET_DIR) + "/aircraft.json", error);
  ASSERT_TRUE(roster) << error;
  // Stops the test on a wrong count, because the loop below indexes eight entries directly.
  ASSERT_EQ(roster->player.size(), 8u);
  // Sets drop duplicates, so a size of 8 at the end means that no two aircraft share an id or a
  // hit point value.
  std::set<std::string> ids;
  std::set<int> hit_points;
  for (int i = 0; i < 8; ++i) {
    const AircraftStats& a = roster->player[i];
    EXPECT_EQ(a.helicopter, i < 6) << i;
    ids.insert(a.id);
    hit_points.insert(a.hit_points);
    if (i > 0) {
      EXPECT_GT(a.price, roster->player[i - 1].price) << "prices rise along the hangar";
    }
  }
  EXPECT_EQ(roster->player[0].price, 0) << "the first aircraft is owned from the start";
  EXPECT_EQ(ids.size(), 8u);
  EXPECT_EQ(hit_points.size(), 8u);
  EXPECT_FALSE(roster->enemy_helicopter.has_missiles);
  EXPECT_GT(roster->enemy_jet.flight.forward_speed, 0);
}

TEST(AircraftRoster, ABadFileNamesTheFileTheFieldAndTheReason) {
  struct Case {
    std::string text;
    std::string expected;  // part of the message
  };
  const std::string seven_heli = R"({"id":"a","name":"A","kind":"helicopter"})";
  // Builds a roster of n player entries with `last` in the final place, helicopters in the other
  // places below index 6 and a jet at index 6. With n = 8 the entry under test is therefore
  // player[7], the index the messages name. Both enemy entries reuse the plain helicopter.
  auto list = [&](int n, const std::string& last) {
    std::string s = "{\"player\":[";
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + (i == n - 1 ? last : (i < 6 ? seven_heli : R"({"id":"j","name":"J","kind":"jet"})"));
    return s + "],\"enemy_helicopter\":" + seven_heli + ",\"enemy_jet\":" + seven_heli + "}";
  };
  // The rows go from the outside in: unreadable text, wrong top-level type, wrong count, then one
  // bad field in the last entry. Keeping the other player entries the same ties each message to
  // that field.
  const Case cases[] = {
      {"{ not json", "roster.json: not valid JSON"},
      {"[]", "roster.json: (top): must be an object"},
      {list(7, R"({"id":"j","name":"J","kind":"jet"})"), "player: must list exactly 8 aircraft, lists 7"},
      {list(8, R"({"id":"j","name":"J","kind":"jet","gun":{"damage":"lots"}})"), "player[7].gun.damage: must be a number"},
      {list(8, R"({"id":"j","name":"J","kind":"jet","flight":{"max_bank":120}})"), "player[7].flight.max_bank: must be between 1 and 89, is 120"},
      {list(8, R"({"id":"j","name":"J","kind":"helicopter"})"), "player[7].kind: hangar index 7 is a jet"},
      {list(8, R"({"id":"j","kind":"jet"})"), "player[7].name: is missing"},
      {list(8, R"({"id":"j","name":"J","kind":"jet","hit_points":2.5})"), "player[7].hit_points: must be a whole number"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(AircraftRoster::parse(c.text, "roster.json", error));
    // Looks for a part of the message only, since some rows leave out the file name in front. The
    // missing-file check below compares the whole text.
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
  }
  std::string error;
  EXPECT_FALSE(AircraftRoster::load("/nonexistent/aircraft.json", error));
  EXPECT_EQ(error, "/nonexistent/aircraft.json: cannot be opened");
}

TEST(AircraftFactory, ThePlayersAircraftCarriesTheKitTheModelAndSpinningRotors) {
  test::FlightWorld fw;
  auto& a = spawn_player_aircraft(fw.w, 2, nullptr);
  a.transform().set_position({0, 200, 0});
  EXPECT_EQ(a.name(), "PlayerAircraft2");
  EXPECT_TRUE(a.compare_tag("Player"));
  for (const char* child : {"Graphic", "StartPos", "Gun", "Missiles", "CockpitCamera", "Graphic/MainRotor", "Graphic/TailRotor"})
    EXPECT_TRUE(a.find_child(child)) << child;
  EXPECT_TRUE(a.get<FlightModel>() && a.get<PlayerController>() && a.get<BoxCollider>() && a.get<Rigidbody>());
  EXPECT_EQ(a.find_child("Graphic")->get<MeshRenderer>()->mesh, mesh(GameMesh::Player2Body));
  EXPECT_FALSE(a.find_child("CockpitCamera")->get<Camera>()->enabled());
  const AircraftStats& stats = AircraftRoster::current().player_aircraft(2);
  EXPECT_EQ(a.get<DamageManager>()->HP, stats.hit_points);
  WeaponRack* rack = a.get<WeaponRack>();
  // Must hold before launchers 0 and 1 are read. The gun sits at 0 and the missiles at 1, and the
  // missiles are the ones selected at the start.
  ASSERT_EQ(rack->Launchers.size(), 2u);
  EXPECT_TRUE(rack->launcher(0)->Minigun);
  EXPECT_TRUE(rack->launcher(1)->MissilePlane);
  EXPECT_EQ(rack->CurrentLauncher, 1);

  GameObject* rotor = a.find_child("Graphic/MainRotor");
  // The local rotation leaves out any turning of the aircraft itself, so a change can only come
  // from the rotor spinning on its mount.
  const glm::quat before = rotor->transform().local_rotation();
  fw.frames(3);
  EXPECT_NE(rotor->transform().local_rotation(), before);
  EXPECT_GT(glm::length(a.transform().position() - glm::vec3(0, 200, 0)), 0.5f) << "it flies";
}

TEST(AircraftFactory, JetsHaveNoRotorsAndAnIndexOutOfRangeBuildsTheFirstAircraft) {
  test::FlightWorld fw(false);
  auto& jet = spawn_player_aircraft(fw.w, 7, nullptr);
  EXPECT_FALSE(jet.find_child("Graphic/MainRotor"));
  EXPECT_EQ(jet.find_child("Graphic")->get<MeshRenderer>()->mesh, mesh(GameMesh::Player7Body));
  // An index past the hangar neither fails nor picks the nearest entry: 42 gives the body of
  // aircraft 0, not 7.
  auto& odd = spawn_player_aircraft(fw.w, 42, nullptr);
  EXPECT_EQ(odd.find_child("Graphic")->get<MeshRenderer>()->mesh, mesh(GameMesh::Player0Body));
}

TEST(AircraftFactory, EveryEnemyKindIsTaggedPlacedAndShootableAndOnlyAircraftCarryDamage) {
  test::FlightWorld fw;
  auto& root = fw.w.create_object("Level");
  root.transform().set_position({1000, 0, 0});
  // Relies on the enumerators running without gaps from 0 and on Warehouse being the last; a kind
  // added after it would not be tested until this bound is moved.
  for (int k = 0; k <= static_cast<int>(EnemyKind::Warehouse); ++k) {
    const auto kind = static_cast<EnemyKind>(k);
    const std::string name(enemy_kind_name(kind));
    EXPECT_EQ(enemy_kind_from_name(name), kind);
    // The position is relative to the parent: the root at x = 1000 plus the offset (10, 20, 30)
    // gives (1010, 20, 30) in the world. A heading of 90 degrees points the object along +x, which
    // is why forward().x must be 1.
    auto& e = spawn_enemy(fw.w, kind, &root, {10, 20, 30}, 90);
    EXPECT_TRUE(e.compare_tag("Enemy")) << name;
    EXPECT_EQ(e.name(), name);
    EXPECT_TRUE(e.get<BoxCollider>()) << name;
    EXPECT_NEAR(glm::length(e.transform().position() - glm::vec3(1010, 20, 30)), 0, 1e-3f) << name;
    EXPECT_NEAR(e.transform().forward().x, 1, 1e-4f) << name << " faces its heading";
    // Compares two yes-or-no answers, so it fails both when an aircraft lacks a DamageManager and
    // when a ground target has one.
    EXPECT_EQ(e.get<DamageManager>() != nullptr, is_enemy_aircraft(kind)) << name;
  }
  EXPECT_FALSE(enemy_kind_from_name("zeppelin"));
  fw.w.settle_new_objects();
  EXPECT_EQ(fw.physics->collision_object_count(), 16);
  // Lookup by name works because the loop above confirmed that each spawned object is named after
  // its kind.
  auto* heli = fw.w.find("helicopter");
  auto* base = fw.w.find("base_helicopter");
  auto* jet = fw.w.find("jet");
  EXPECT_TRUE(heli->get<HelicopterAIFly>());
  EXPECT_TRUE(base->get<HelicopterAIFlyForBase>());
  EXPECT_TRUE(jet->get<EnemyJetPilot>() && jet->get<FlightModel>());
  EXPECT_FALSE(jet->get<WeaponRack>()->launcher(0)->PlayerSide);
}

}  // namespace
}  // namespace sky
