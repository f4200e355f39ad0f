#pragma once
// The mission briefing: shows the stored level's briefing text when it first becomes active.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Text;

class MissionUI : public Behaviour {
 public:
  static constexpr const char* kClassName = "MissionUI";

  Ref<GameObject> panelMission;
  Ref<Text> txtMission;
  std::vector<std::string> missions;  // index = level number - 1

  void btnCloseBriefing();
  void btnOpenBriefing();

  static void bind(Binder<MissionUI>& b);
  void on_start() override;
};

}  // namespace sky
