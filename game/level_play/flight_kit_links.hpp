#pragma once
// Where level play reaches the pieces other parts of the game build: the flight kit's aircraft
// factory, flight model and chase camera, and the menu's "open on the level list" flag. Until a
// piece lands these are stand-ins (plain meshes that patrol, no camera), and this file is the
// one place to switch each of them over.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/object_ref.hpp"

namespace sky {

class World;
class GameObject;
class FlightModel;
struct LevelPlacement;

// The aircraft's flight model; empty while the kit has none.
Ref<FlightModel> flight_model_of(GameObject& aircraft);
// The chase camera's follow-speed multiplier; null without a chase camera.
float* flight_view_follow_speed(World& w);
// At game over the view returns to the chase camera when the second listed view is on.
void flight_view_back_to_first_camera(World& w);

// The player's aircraft with hangar index `index`, inactive, under `parent`.
GameObject& make_player_aircraft(World& w, int index, GameObject* parent);
// An enemy aircraft or ground/sea target of a level, under `parent` (position is the world's:
// level roots sit at the origin).
GameObject& make_enemy(World& w, const LevelPlacement& p, GameObject* parent);

// Pushes every physics body with a collider within `radius` of `centre` away from it (an
// explosion force with an upward lift); returns how many were pushed. No physics bodies exist
// until the physics backend lands, so nothing is pushed meanwhile.
int push_bodies_in_radius(World& w, glm::vec3 centre, float radius, float power, float upwards);
// Sets the forward speed of a flight model (the checkpoint panel's restart speed).
void set_forward_speed(const Ref<FlightModel>& model, float speed);

// The menu opens on the level list when the gameplay levels button took us there.
void set_menu_from_gameplay();

}  // namespace sky
