/*
 * Routes a fire command to a launcher by index and leaves it to that launcher whether a shot
 * results. Start fills the list from the children, and until it holds something both fire methods
 * do nothing.
 */
#include "game/aircraft/weapon_rack.hpp"

#include "engine/core/bindings.hpp"
#include "game/aircraft/weapon_launcher.hpp"

namespace sky {

void WeaponRack::bind(Binder<WeaponRack>& b) {
  b.op("FireCurrent", &WeaponRack::FireCurrent);
  b.op("FireGun", &WeaponRack::FireGun);
  b.field("CurrentLauncher", &WeaponRack::CurrentLauncher);
  b.field("Launchers", &WeaponRack::Launchers);
}

void WeaponRack::on_start() {
  // A list set beforehand is kept as it is; otherwise the search order decides which launcher is
  // index 0.
  if (!Launchers.empty()) return;
  std::vector<WeaponLauncher*> found;
  game_object().get_all_in_children(found, true);
  for (WeaponLauncher* l : found) Launchers.push_back(l);
}

WeaponLauncher* WeaponRack::launcher(int index) const {
  if (index < 0 || index >= static_cast<int>(Launchers.size())) return nullptr;
  return Launchers[index].get();
}

void WeaponRack::FireCurrent() {
  if (WeaponLauncher* l = launcher(CurrentLauncher)) l->Shoot();
}

void WeaponRack::FireGun() {
  if (CurrentLauncher < 0 || CurrentLauncher >= static_cast<int>(Launchers.size())) return;
  if (WeaponLauncher* gun = launcher(0)) gun->Shoot();
}

}  // namespace sky
