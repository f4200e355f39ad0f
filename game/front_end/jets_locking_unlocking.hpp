#pragma once
// The hangar: browse the eight aircraft, watch their four stat bars move, buy a locked one with
// coins, and choose an owned one to fly (the aircraft gameplay reads from "currentPlayer").
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Image;
class Slider;
class Text;

class jetsLockingUnlocking : public Behaviour {
 public:
  static constexpr const char* kClassName = "jetsLockingUnlocking";
  static inline WorldInstance<jetsLockingUnlocking> instance;
  static constexpr int kAircraftCount = 8;
  static constexpr int kFirstAeroplane = 6;

  std::vector<Ref<GameObject>> unlockButtons;
  Ref<GameObject> playButton, priceTextObj;
  Ref<Text> priceText;
  std::vector<Ref<GameObject>> Jets, ImageLocking;
  bool islerp = false;
  std::vector<float> health, efficiency, speed, radar;
  std::vector<int> price;
  Ref<Slider> healthSlider, radrSlider, EfficiencySlider, SpeedSlider;
  std::string imageUnlockHelicopter, imageUnlockAeroplane;
  Ref<Image> buyButton;
  int PlayerIndexSetter = 0;
  // The shown aircraft's name and the roster's names in hangar order.
  Ref<Text> nameText;
  std::vector<std::string> names;

  static void bind(Binder<jetsLockingUnlocking>& b);

  void nextJet();
  void priviousJet();
  void PlayerIndexSet(int PlayerNumber);
  void unlockWithCoin();
  void initializeSelection();
  void resetJets();

  void on_created() override;
  void on_start() override;
  void on_enable() override;
  void on_update() override;
  void on_destroy() override;

 private:
  // "cureentJet" as an index of the arrays: a stored value outside them shows aircraft 0.
  int current();
  void browse(int index, bool swap_buy_picture);
  bool started_ = false;
};

}  // namespace sky
