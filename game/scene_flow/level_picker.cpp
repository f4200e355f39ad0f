#include "game/scene_flow/level_picker.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/preferences.hpp"
#include "game/scene_flow/scene_names.hpp"

namespace sky {

void LevelPicker::bind(Binder<LevelPicker>& b) {
  b.op("PlayLevel", &LevelPicker::PlayLevel);
  b.field("levelButtons", &LevelPicker::levelButtons);
  b.field("coins", &LevelPicker::coins);
}

bool LevelPicker::level_open(const PreferenceStore& store, int level) {
  if (level < 1 || level > 24) return false;
  // A mode past the first is played only once it is open, as in the menu's mode list.
  const int mode = (level - 1) / 8;
  if (mode > 0 && store.get_int(mode_key(mode)) != 1) return false;
  // The first level of each mode is open with its mode, as the mode list opens them.
  return (level - 1) % 8 == 0 || store.get_int(level_key(level)) == 1;
}

void LevelPicker::on_start() {
  const PreferenceStore& store = world().store();
  if (coins) coins->text = std::to_string(keys::score.get(store));
  for (size_t i = 0; i < levelButtons.size(); ++i)
    if (levelButtons[i]) levelButtons[i]->interactable = level_open(store, static_cast<int>(i) + 1);
}

void LevelPicker::PlayLevel(int level) {
  if (!level_open(world().store(), level)) {
    Log::warn("level " + std::to_string(level) + " is not open");
    return;
  }
  keys::mode.set(world().store(), ((level - 1) / 8) * 8);
  Preferences::Instance()->setLevel(level);
  world().scenes().load(scene_names::kLoadingScreen);
}

}  // namespace sky
