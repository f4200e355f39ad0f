#pragma once
// The checkpoint continue panel: brings the HUD back and sends the player off again slowly.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class CheckPointBreak : public Behaviour {
 public:
  static constexpr const char* kClassName = "CheckPointBreak";
  static inline WorldInstance<CheckPointBreak> Instance;

  Ref<GameObject> Slider, touchControlsPanel, EnemyLeft, Time, Score, ChangeVew, Pause, MiniMap, Health;
  Ref<GameObject> ObjectivePanel;
  Ref<GameObject> Continue_1, Continue_2;
  Ref<GameObject> checkpointbreak;

  void Continue_1Btn();
  void Button_2();
  void Continue_2Btn() {}

  static void bind(Binder<CheckPointBreak>& b);
  void on_start() override { Instance = this; }
  void on_destroy() override;
};

}  // namespace sky
