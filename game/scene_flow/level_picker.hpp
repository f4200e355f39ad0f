#pragma once
// The "LevelSelection" picker: the coin balance and the 24 levels by mode; the open levels of
// open modes start through the loading screen, the others are locked.
#include <vector>

#include "engine/core/behaviour.hpp"

namespace sky {

class Button;
class Text;

class LevelPicker : public Behaviour {
 public:
  static constexpr const char* kClassName = "LevelPicker";
  std::vector<Button*> levelButtons;  // index = level number - 1
  Text* coins = nullptr;

  static void bind(Binder<LevelPicker>& b);
  // Stores the level number and its mode offset, then shows the loading screen.
  void PlayLevel(int level);
  // An open level of an open mode: what a level button here starts.
  static bool can_play(const class PreferenceStore& store, int level);

  void on_start() override;
};

}  // namespace sky
