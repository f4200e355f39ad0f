#pragma once
// Brings in up to ten tutorial pictures one after another: `TimeToAnimate` seconds apart, each
// entry's pop-in animation and sound are switched on.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class PlayAnimatins : public Behaviour {
 public:
  static constexpr const char* kClassName = "PlayAnimatins";
  static constexpr int kSteps = 10;
  std::vector<Ref<GameObject>> UI;
  float TimeToAnimate = 2;
  int i = 0;

  static void bind(Binder<PlayAnimatins>& b);
  void on_start() override;

 private:
  Routine animate();
  void playEntry(GameObject* entry);
};

}  // namespace sky
