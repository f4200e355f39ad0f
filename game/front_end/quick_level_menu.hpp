#pragma once
// The plain level picker of the "LevelSelection" scene: the coin balance and a grid of
// the 24 levels, open ones playable (through the loading screen), closed ones locked.
#include <vector>

#include "engine/core/behaviour.hpp"

namespace sky {

class Button;
class Text;

class QuickLevelMenu : public Behaviour {
 public:
  static constexpr const char* kClassName = "QuickLevelMenu";
  std::vector<Button*> levelButtons;  // index = level number - 1
  Text* coins = nullptr;

  static void bind(Binder<QuickLevelMenu>& b);
  // Stores the level number and its mode offset, then shows the loading screen.
  void PlayLevel(int level);
  static bool level_open(const class PreferenceStore& store, int level);

  void on_start() override;
};

}  // namespace sky
