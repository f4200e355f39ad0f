#pragma once
// The profile-creation panel: the player's name, character and flag (with its greeting), the
// rank label and the progress bar. Opens by itself on home until the player continues once.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Image;
class InputField;
class Slider;
class Text;

class Avatar : public Behaviour {
 public:
  static constexpr const char* kClassName = "Avatar";
  static constexpr const char* kDefaultName = "Arlo Venn";

  std::string InName;
  Ref<InputField> InputField_;
  Ref<GameObject> tickcharct;
  std::vector<Ref<GameObject>> CharacterImg;
  int CharctIndex = 0;
  Ref<GameObject> ContinueBtn;
  std::vector<std::string> charctersImg;
  Ref<Image> CharctImg;
  int charactNo = 0;
  Ref<GameObject> tickflag;
  std::vector<std::string> flagsprit;
  // The squadron colour of each flag picture (the pictures are drawn in white); none: white.
  std::vector<glm::vec4> flagColours;
  Ref<Image> flagimage;
  int flagno = 0;
  std::vector<Ref<GameObject>> flagimages;
  std::vector<Ref<GameObject>> greetings;
  int falgindex = 0, greetindex = 0;
  Ref<Slider> slider;
  int totalLevels = 30;
  int currentlevel = 0;
  Ref<Text> rank;

  static void bind(Binder<Avatar>& b);
  // The rank label for a "ModeSelected" and "LevelsUnlocked"; empty leaves the label as it was.
  static std::string rank_label(int mode_selected, int levels_unlocked);

  void GetCharct(int index);
  void GetFlag(int index);
  void CheckState();
  void ContinueAvatar();
  void GetName();

  void on_start() override;
  void on_enable() override;
  void on_update() override;

 private:
  void characterCheck();
  void flagcheck();
  void updateprogressbar();
  void checkrank();
  void place_tick(const Ref<GameObject>& tick, const std::vector<Ref<GameObject>>& buttons, int index);
  void show_greeting(int index);
  bool started_ = false;
};

}  // namespace sky
