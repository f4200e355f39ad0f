#pragma once
// The three missions of the mode page: opening one stores the mission's number and name, which
// gameplay and its analytics read.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class MissionsSelect : public Behaviour {
 public:
  static constexpr const char* kClassName = "MissionsSelect";
  Ref<GameObject> Missions1, Missions2, Missions3, lvlSelTut;

  static void bind(Binder<MissionsSelect>& b);
  void Miss1() { open_mission(1); }
  void Miss2() { open_mission(2); }
  void Miss3() { open_mission(3); }
  void BacktoMission();
  // Shows mission n's briefing (none for a number outside 1-3) and stores nothing.
  void show_mission(int n);

 private:
  void open_mission(int n);
};

}  // namespace sky
