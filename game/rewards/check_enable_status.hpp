#pragma once
// The coin shop's rewarded ladder: 1000, 1500, 2500 and 10000 coins, one advert each, taken in
// order once per installation. Each step's button shows child 0 (take it now), 1 (not reached
// yet) or 2 (taken).
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class PreferenceStore;

class checkENableStatus : public Behaviour {
 public:
  static constexpr const char* kClassName = "checkENableStatus";
  static inline WorldInstance<checkENableStatus> instance;
  static constexpr int kSteps[4] = {1000, 1500, 2500, 10000};

  std::vector<Ref<GameObject>> buttons;  // in the order of kSteps

  static void bind(Binder<checkENableStatus>& b);
  void disableAll();
  void enableBtns();

  // The child each step's button shows for the stored ladder (-1: none).
  static std::vector<int> shown_children(const PreferenceStore& store);

  void on_created() override { instance = this; }
  void on_enable() override;
  void on_destroy() override;
};

}  // namespace sky
