#pragma once
// The level list of the current mode: the objective panel, the mode title, the rewarded button
// that opens the first closed level for a watched advert, and the level pick that stores the
// level number with its mode offset and goes to the loading screen.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Button;
class Slider;
class Text;

class myLevelsSelection : public Behaviour {
 public:
  static constexpr const char* kClassName = "myLevelsSelection";
  static inline WorldInstance<myLevelsSelection> instance;

  // Level buttons in level order, as many as the longest mode has; the current mode's shown.
  // Children: 0 selected mark, 1 lock mark, 3 rewarded anchor.
  std::vector<Ref<GameObject>> levels;
  Ref<GameObject> rewardedButton, scrollView, objectivePanel;
  std::vector<Ref<Text>> levelObj;  // the three lines of the objective panel
  std::vector<std::string> levelObj1, levelObj2, levelObj3;
  Ref<Text> sliderVal;
  Ref<Slider> bar;
  std::vector<Ref<GameObject>> modeName;
  int levelToUnlock = 0;
  int mlevelNum = 0;

  static void bind(Binder<myLevelsSelection>& b);

  void btnSelectLevel(int levelNum);
  void playbutton();
  void unlockLevl();
  void setLevlStExt();

  void on_created() override;
  void on_enable() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;

 private:
  void setLevelObjective();
  void setModeTitle();
  void showModeLevels();
  int modeLevelCount() const;  // the current mode's levels that have a button here
  void setRewardedButton();
  void hide_selected_marks();
  Routine LoadLoading();
};

}  // namespace sky
