#pragma once
// A short notice over everything else on screen: a headline, a line saying what to do, and a
// picture, shown for about two seconds of real time (it also runs out on a paused level) and
// then gone. It takes no input: the panel beneath keeps its buttons.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Image;
class Text;

class Toast : public Behaviour {
 public:
  static constexpr const char* kClassName = "Toast";
  static constexpr float kShowSeconds = 2.2f;
  static constexpr float kFadeSeconds = 0.3f;

  // Set by the scene: the pieces a notice fills in. The object this sits on is the notice.
  Ref<Text> headline, detail;
  Ref<Image> icon;

  static void bind(Binder<Toast>& b);

  // Shows the notice now (a newer one replaces the one still up) and logs it.
  void show(std::string headline_text, std::string detail_text, std::string icon_sprite);
  // The same through the scene's notice; with no notice in the scene the line is only logged.
  static void post(World& w, std::string headline_text, std::string detail_text, std::string icon_sprite = {});

  bool showing() const;

  void on_update() override;

 private:
  void set_alpha(float a);
  static void fade(GameObject& o, float a);
  float left_ = 0;
};

}  // namespace sky
