#pragma once
// The mode list: which of the modes (the mode table's) are open, how far the current one has
// come, and the mode button that opens the mode page with its start or unlock-by-advert button.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"
#include "game/level_play/level_progression.hpp"

namespace sky {

class Slider;
class Text;

class modeSelection : public Behaviour {
 public:
  static constexpr const char* kClassName = "modeSelection";
  static inline WorldInstance<modeSelection> instance;

  Ref<GameObject> modeSelectionPanel;
  std::vector<Ref<GameObject>> bigModes, modeSelected;
  Ref<Slider> progressSlider;
  Ref<GameObject> startBtn, unlockWithAdsBtn, modeCompleted;
  // The lock mark on each mode's card, by mode index (none on the first), bound as "mode2Lock",
  // "mode3Lock", ...: the third mode has one too, without it a closed third mode looked open.
  std::vector<Ref<GameObject>> modeLocks;
  // Each mode card's "LEVELS n / 8", by mode button index; kept to the store while the list is
  // up, so a level opened by a reward or a win shows on the card at once.
  std::vector<Ref<Text>> cardProgress;
  int selectedModeId = 0;
  float currentModeProgress = 0;

  static void bind(Binder<modeSelection>& b);
  // Level offset of a mode button (its mode's first level - 1: 0, 8, 16); -1 for an index no
  // mode has.
  static int mode_offset(int btnId);

  void modeBtn(int btnId);
  // The mode page of the mode in "mode", as it stands, writing nothing: what back from a level
  // list opened straight from gameplay comes to.
  void show_current_mode_page();
  void unlockMode();
  void PlayMode();
  void checkModePogress();

  void on_created() override;
  void on_enable() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;

 private:
  void setLocks();
  void showCardProgress();
  void show_page(int btnId);
  bool started_ = false;
  std::vector<int> shownOpen_;  // the open count each card's label shows (-1: not written yet)
};

}  // namespace sky
