#pragma once
// Effects a level leaves behind (explosions, fires) as short-lived objects of the active scene.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace sky {

class World;
class GameObject;

// "explosion" (a bright ball that swells and fades), "fire" (a low flame that stays) or any
// other name (a small puff). The caller decides when it is destroyed.
GameObject& spawn_effect(World& w, const std::string& effect, glm::vec3 position, glm::quat rotation);

}  // namespace sky
