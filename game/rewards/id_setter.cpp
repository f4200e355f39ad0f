/*
 * Copies this object's ID into the current RewardManager when GetId is called; without a manager
 * it changes nothing and logs the fact once.
 */
#include "game/rewards/id_setter.hpp"

#include "engine/core/log.hpp"
#include "game/rewards/reward_manager.hpp"

namespace sky {

void IdSetter::bind(Binder<IdSetter>& b) {
  b.op("GetId", &IdSetter::GetId);
  b.field("ID", &IdSetter::ID);
}

void IdSetter::GetId() {
  if (RewardManager::Instance) RewardManager::Instance->_ID = ID;
  else Log::once("id-setter-no-dispatcher", "no reward dispatcher in this scene: the reward kind is not set");
}

}  // namespace sky
