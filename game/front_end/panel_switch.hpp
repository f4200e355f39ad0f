#pragma once
// Panels are switched by their active flag; a panel the scene did not supply is skipped.
#include "engine/core/game_object.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

inline void show(const Ref<GameObject>& panel, bool on) {
  if (GameObject* o = panel.get()) o->set_active(on);
}
inline bool shown(const Ref<GameObject>& panel) {
  GameObject* o = panel.get();
  return o && o->active_in_hierarchy();
}

}  // namespace sky
