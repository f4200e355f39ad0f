#pragma once
// The missions of the mode page, one per mode of the mode table: opening one stores the
// mission's number and name, which gameplay and its analytics read.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class MissionsSelect : public Behaviour {
 public:
  static constexpr const char* kClassName = "MissionsSelect";
  // The missions' briefing panels by mode index, bound as "Missions1", "Missions2", ...
  std::vector<Ref<GameObject>> missions;
  Ref<GameObject> lvlSelTut;

  // Binds "Miss1", "Miss2", ... (one per mode) and "BacktoMission".
  static void bind(Binder<MissionsSelect>& b);
  // Opens mission n (1 = the first mode's): its briefing, its number and name in the store.
  void open_mission(int n);
  void BacktoMission();
  // Shows mission n's briefing (none for a number no mode has) and stores nothing.
  void show_mission(int n);
};

}  // namespace sky
