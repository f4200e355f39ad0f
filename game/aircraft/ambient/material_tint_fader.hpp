#pragma once
// Pulses the colour of one material twice toward a target tint and back (a highlighted button or
// pickup), then leaves it at the target. Each phase covers 60 % of the way before the next one
// starts again from its own full colour, so the colour visibly snaps at each change.
#include <glm/vec4.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/world_instance.hpp"
#include "engine/render/material.hpp"

namespace sky {

class MaterialTintFader : public Behaviour {
 public:
  static constexpr const char* kClassName = "MaterialTintFader";
  static inline WorldInstance<MaterialTintFader> instance;

  MaterialHandle targetMaterial;
  glm::vec4 startColor{1, 1, 1, 1};
  glm::vec4 targetColor{1, 1, 1, 0.5f};
  float fadeInDuration = 2;
  float fadeOutDuration = 2;
  glm::vec4 currentColor{0.0f};
  int fadeCount = 0;

  // Starts the pulses (other objects call it).
  void fader();

  static void bind(Binder<MaterialTintFader>& b);
  void on_created() override { instance = this; }
  void on_start() override;
  void on_destroy() override;
  void on_quit() override;

 private:
  Routine FadeRoutine();
  void set_colour(glm::vec4 c);
};

}  // namespace sky
