#pragma once
// A picture that follows its object's state: one picture while the object is shown, another
// once it is hidden (a tab that looks pressed while its page is open).
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Image;

class changeBtnPng : public Behaviour {
 public:
  static constexpr const char* kClassName = "changeBtnPng";
  Ref<Image> getImg;
  std::string enableSprite, disableSprite;
  glm::vec4 enableColor{1, 1, 1, 1}, disableColor{1, 1, 1, 1};

  static void bind(Binder<changeBtnPng>& b);
  void on_enable() override;
  void on_disable() override;

 private:
  void apply(const std::string& sprite, glm::vec4 colour);
};

}  // namespace sky
