#pragma once
// Scene glue for markers in the sky (the waypoint ring): fades the object's mesh as the view
// closes in, so a ring flown through never hides the controls, and brings it back with distance.
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace sky {

class FadeNearView : public Behaviour {
 public:
  static constexpr const char* kClassName = "FadeNearView";
  float nearDistance = 40;   // metres: faintest from here in
  float farDistance = 160;   // metres: full colour from here out
  float nearAlpha = 0.12f;

  static float alpha_at(float distance, float near_d, float far_d, float near_a, float far_a) {
    const float t = far_d > near_d ? std::clamp((distance - near_d) / (far_d - near_d), 0.0f, 1.0f) : 1.0f;
    return near_a + (far_a - near_a) * t;
  }

  void on_start() override {
    if (auto* mr = game_object().get<MeshRenderer>()) full_ = mr->tint.a;
  }
  void on_late_update() override {
    auto* mr = game_object().get<MeshRenderer>();
    Camera* cam = Camera::drawn(world());
    if (!mr || !cam) return;
    const float d = glm::distance(cam->transform().position(), transform().position());
    mr->tint.a = alpha_at(d, nearDistance, farDistance, nearAlpha, full_);
  }
  static void bind(Binder<FadeNearView>& b) {
    b.field("nearDistance", &FadeNearView::nearDistance);
    b.field("farDistance", &FadeNearView::farDistance);
  }

 private:
  float full_ = 1;
};

}  // namespace sky
