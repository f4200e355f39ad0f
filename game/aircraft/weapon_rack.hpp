#pragma once
// The launchers an aircraft carries, in order (the gun first), and which one the fire button
// uses. Launchers keep their own fire interval and ammunition, so callers may fire every frame.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class WeaponLauncher;

class WeaponRack : public Behaviour {
 public:
  static constexpr const char* kClassName = "WeaponRack";
  std::vector<Ref<WeaponLauncher>> Launchers;  // empty: taken from the children at start
  int CurrentLauncher = 0;

  static void bind(Binder<WeaponRack>& b);

  void FireCurrent();
  // Fires the gun (the first launcher), provided CurrentLauncher names an existing launcher.
  void FireGun();
  WeaponLauncher* launcher(int index) const;

  void on_start() override;
};

}  // namespace sky
