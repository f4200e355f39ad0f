#pragma once
// Where level play reaches the pieces other parts of the game build: the flight kit's aircraft
// factory, flight model and chase camera, physics pushes, and the menu's "open on the level
// list" flag. Each is reached from here only, so a piece that changes changes one file.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/object_ref.hpp"

namespace sky {

class World;
class GameObject;
class FlightModel;
class FlightView;
struct LevelPlacement;

// The aircraft's flight model; empty when it has none.
Ref<FlightModel> flight_model_of(GameObject& aircraft);
// After the level setup moved the aircraft: its flight model takes the new attitude.
void aircraft_placed(const Ref<FlightModel>& model);
// The chase camera follows `target` from now on (the tutorial's aircraft swap).
void flight_view_follow(World& w, GameObject* target);
// Game over: when the second listed view is on, the view returns to the first (the chase).
void flight_view_back_to_first_camera(FlightView* view);

// The player's aircraft with hangar index `index`, inactive, under `parent`.
GameObject& make_player_aircraft(World& w, int index, GameObject* parent);
// An enemy aircraft or ground/sea target of a level, under `parent` (level roots sit at the
// origin, so positions are the world's).
GameObject& make_enemy(World& w, const LevelPlacement& p, GameObject* parent);

// Pushes every physics body with a collider within `radius` of `centre` away from it (an
// explosion force with an upward lift), once per collider; returns how many colliders had one.
int push_bodies_in_radius(World& w, glm::vec3 centre, float radius, float power, float upwards);
// Sets the forward speed of a flight model (the checkpoint panel's restart speed).
void set_forward_speed(const Ref<FlightModel>& model, float speed);

// The menu opens on the level list when the gameplay levels button took us there.
void set_menu_from_gameplay();

}  // namespace sky
