#include "game/scene_flow/open_scene_manager.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"

namespace sky {

void OpenSceneManager::bind(Binder<OpenSceneManager>& b) { b.op("OpenScene", &OpenSceneManager::OpenScene); }

// An unknown name is logged by the scene manager and changes nothing.
void OpenSceneManager::OpenScene(std::string name) { world().scenes().load(name); }

}  // namespace sky
