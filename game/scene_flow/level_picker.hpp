#pragma once
// The "LevelSelection" picker: the coin balance and every level by mode; the open levels of
// open modes start through the loading screen, the others carry a lock that says what opens them.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Button;
class Text;

class LevelPicker : public Behaviour {
 public:
  static constexpr const char* kClassName = "LevelPicker";
  std::vector<Button*> levelButtons;  // index = level number - 1
  // Over each level button, shown while it is closed; pressing it tells what opens the level.
  std::vector<Ref<GameObject>> lockMarks;  // index = level number - 1
  // Per mode: the lock beside its title and the line saying which win opens it.
  std::vector<Ref<GameObject>> modeLocks;
  std::vector<Ref<Text>> modeReasons;
  Text* coins = nullptr;

  static void bind(Binder<LevelPicker>& b);
  // Stores the level number and its mode offset, then shows the loading screen.
  void PlayLevel(int level);
  // A closed level's lock pressed: the notice with what opens it.
  void tellLock(int level);
  // An open level of an open mode: what a level button here starts.
  static bool can_play(const class PreferenceStore& store, int level);

  void on_start() override;
};

}  // namespace sky
