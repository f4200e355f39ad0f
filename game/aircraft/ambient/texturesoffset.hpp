#pragma once
// Scrolls the main texture of an object's own material sideways (water, conveyor, clouds), so
// other objects sharing the material keep still.
#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class MeshRenderer;

class texturesoffset : public Behaviour {
 public:
  static constexpr const char* kClassName = "texturesoffset";

  float scrollSpeed = 0.5f;  // texture widths per second of game time

  static void bind(Binder<texturesoffset>& b);
  void on_start() override;
  void on_update() override;

 private:
  Ref<MeshRenderer> renderer_;
};

}  // namespace sky
