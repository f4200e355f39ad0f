#pragma once
// The second, simpler profile: a typed user name and a choice among avatar pictures, kept apart
// from the profile the home header shows.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class InputField;
class Text;

class Profile : public Behaviour {
 public:
  static constexpr const char* kClassName = "Profile";
  std::string PlayerName;
  Ref<InputField> userName;
  std::vector<Ref<GameObject>> SelectAvatarImage, DisplayAvatarImage, SelectedGlowAvatarImage;
  Ref<Text> DisplayText;
  Ref<GameObject> pre_active;

  static void bind(Binder<Profile>& b);
  void SelectAvater(int index);
  void ChooseBtn_pressed();
  void prev_panel(GameObject* obj) { pre_active = obj; }
  void on_start() override;
  void on_enable() override;

 private:
  void UpdateAvater();
  void UpdateAvatarGlow();
};

}  // namespace sky
