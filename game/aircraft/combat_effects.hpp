#pragma once
// What makes shots and blasts readable from afar: the flash at the muzzle, the tracer streak
// of a round, the smoke a missile leaves, sparks where a round strikes, and the fire, smoke,
// debris and flash of a blast. Particles and light only: nothing here touches the fight.
#include <glm/vec3.hpp>

namespace sky {

class World;
class GameObject;

// A short burst of flame where a launcher fires, along `direction`.
void muzzle_flash(World& w, glm::vec3 position, glm::vec3 direction, bool missile);
// A glowing streak behind a gun round; the round moves its ends (tracer_follow).
void add_tracer(GameObject& round, bool player_side);
void tracer_follow(GameObject& round, glm::vec3 position, glm::vec3 velocity, float travelled);
// A smoke trail behind a missile, left hanging in the air when the missile is gone.
void add_smoke_trail(GameObject& missile);
void leave_smoke_trail(GameObject& missile);
// Sparks where a round strikes something.
void impact_sparks(World& w, glm::vec3 position);
// The particles of a blast of the given size (1: a missile's): fireball, smoke, debris, flash.
void blast_particles(GameObject& blast, float size);
// Fire and smoke on a falling wreck.
void burning(GameObject& wreck, float size);

}  // namespace sky
