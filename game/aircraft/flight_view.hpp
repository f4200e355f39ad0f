#pragma once
// The chase camera of the gameplay scene: follows its target in the physics step, closing
// faster the farther behind it is, looks ahead of the aircraft and banks with it. It also keeps
// the list of views (its own, then the cockpit cameras) and switches between them.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Camera;
class Transform;

class FlightView : public Behaviour {
 public:
  static constexpr const char* kClassName = "FlightView";
  static inline WorldInstance<FlightView> instance;

  bool RotateAlongTarget = true;
  Ref<GameObject> Target;
  std::vector<Ref<GameObject>> CamerasList;
  float FollowSpeedMult = 0.5f;
  float TurnSpeedMult = 5;
  glm::vec3 Offset{10, 0.5f, 10};  // x look-ahead, y height factor, z follow distance
  bool enableThisCam = false;
  Ref<GameObject> lerpCam;
  int indexCamera = 0;
  Transform* cameraTransform = nullptr;
  std::vector<Ref<Camera>> cameraComponents;
  std::vector<Ref<Behaviour>> audioListenerComponents;  // behaviours named "AudioListener"
  glm::vec3 positionTargetUp{0.0f};
  bool destroyed = false;

  static void bind(Binder<FlightView>& b);

  void AddCamera(GameObject* view);
  void SwitchCameras();

  void on_created() override;
  void on_destroy() override;
  void on_start() override;
  void on_fixed_update() override;
  void on_update() override;

 private:
  void rebuild_arrays();
  void switch_current_on();
};

}  // namespace sky
