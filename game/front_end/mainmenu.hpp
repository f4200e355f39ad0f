#pragma once
// The profile header on home: the chosen character, name and flag, kept in step every frame,
// and the profile-creation panel opened on the first visit.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Image;
class Text;

class mainmenu : public Behaviour {
 public:
  static constexpr const char* kClassName = "mainmenu";
  static inline WorldInstance<mainmenu> instance;

  std::vector<std::string> charctersImg;
  Ref<Image> CharctImg;
  int charactNo = 0;
  std::string charctName;
  Ref<Text> nameText;
  std::vector<std::string> flagimages;
  // The squadron colour of each flag picture (the pictures are drawn in white); none: white.
  std::vector<glm::vec4> flagColours;
  Ref<Image> flagimage;
  int flagno = 0;
  Ref<GameObject> AwatarSelect;

  static void bind(Binder<mainmenu>& b);
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;

 private:
  void characterCheck();
  void flagcheck();
};

}  // namespace sky
