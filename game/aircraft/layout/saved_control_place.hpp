#pragma once
// Where the player put one on-screen control: the flag "Customized" + n ("true" once moved)
// and the control's middle in canvas units under name + "X" / "Y" / "Z". Shared by the drag
// handler of the layout screen and the drop handler of the gameplay control.
#include <array>
#include <string>

#include <glm/vec2.hpp>

namespace sky {

class GameObject;
class PreferenceStore;

class SavedControlPlace {
 public:
  SavedControlPlace(const char* name, int number);

  // Puts `control` at its saved place (kept whole inside its parent's rect, whatever the
  // window's shape) and returns true; with no saved place returns false and puts back a control
  // that an earlier saved place had moved. `position` becomes the saved place or zeros.
  bool apply(const PreferenceStore& store, GameObject* control, std::array<float, 3>& position);
  // Stores the middle of `control` as its place and copies it into `position`.
  void save(PreferenceStore& store, GameObject* control, std::array<float, 3>& position) const;
  // Moves `control` so its middle is at `centre`, kept whole inside its parent's rect.
  static void place_inside(GameObject& control, glm::vec2 centre);

  const char* name() const { return name_; }
  int number() const { return number_; }
  const std::string& flag_key() const { return flag_key_; }
  // `axis` is 'X', 'Y' or 'Z'.
  const std::string& position_key(char axis) const;
  // The flag as the store holds it; only the exact text "true" means a saved place.
  std::string flag(const PreferenceStore& store) const;
  // Removes the flag and the place (the layout screen's reset).
  void forget(PreferenceStore& store) const;

 private:
  void remember_home(GameObject& control);
  void go_home(GameObject& control);
  const char* name_;
  int number_;
  // The handlers apply the place every frame: the keys are worked out once.
  std::string flag_key_;
  std::array<std::string, 3> position_keys_;
  glm::vec2 home_{0};
  bool home_known_ = false;
  bool moved_ = false;
};

}  // namespace sky
