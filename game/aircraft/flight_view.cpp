/*
 * Moves a chase camera behind its target in the physics step and keeps one of several views
 * switched on. CamerasList is the master list, and two arrays of cameras and audio listeners run
 * parallel to it, so one index picks a view and its sound together. AddCamera is the route that
 * keeps all three in step; a direct change to the list needs rebuild_arrays afterwards.
 */
#include "game/aircraft/flight_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/aircraft/player_marker.hpp"
#include "game/player_data/value_lerp.hpp"

namespace sky {


namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Behaviour* listener_on(GameObject* o) {
  if (!o) return nullptr;
  for (auto& b : o->behaviours())
    if (b->class_name() == "AudioListener" && b->alive()) return b.get();
  return nullptr;
}
}  // namespace

void FlightView::bind(Binder<FlightView>& b) {
  b.op("SwitchCameras", &FlightView::SwitchCameras);
  b.field("RotateAlongTarget", &FlightView::RotateAlongTarget);
  b.field("Target", &FlightView::Target);
  b.field("CamerasList", &FlightView::CamerasList);
  b.field("FollowSpeedMult", &FlightView::FollowSpeedMult);
  b.field("TurnSpeedMult", &FlightView::TurnSpeedMult);
  b.field("Offset", &FlightView::Offset);
  b.field("enableThisCam", &FlightView::enableThisCam);
  b.field("indexCamera", &FlightView::indexCamera);
  b.field("positionTargetUp", &FlightView::positionTargetUp);
  b.field("destroyed", &FlightView::destroyed);
}

void FlightView::on_created() {
  instance = this;
  ValueLerp::followSpeedTarget = &FollowSpeedMult;
  cameraTransform = &transform();
  rebuild_arrays();
  AddCamera(&game_object());
}

// Both globals are cleared only while they still point here, so a newer view that has taken them
// over keeps them. A followSpeedTarget left behind would point into a destroyed object.
void FlightView::on_destroy() {
  if (instance == this) instance = nullptr;
  if (ValueLerp::followSpeedTarget == &FollowSpeedMult) ValueLerp::followSpeedTarget = nullptr;
}

void FlightView::on_start() {
  if (Target) return;
  if (PlayerMarker* marker = world().find_object_of_type<PlayerMarker>()) Target = &marker->game_object();
}

// Gone objects and missing components leave a null at their index instead of shortening the
// arrays, so indexCamera keeps its meaning.
void FlightView::rebuild_arrays() {
  cameraComponents.assign(CamerasList.size(), nullptr);
  audioListenerComponents.assign(CamerasList.size(), nullptr);
  for (size_t i = 0; i < CamerasList.size(); ++i) {
    GameObject* o = CamerasList[i].get();
    cameraComponents[i] = o ? o->get<Camera>() : nullptr;
    audioListenerComponents[i] = listener_on(o);
  }
}

void FlightView::AddCamera(GameObject* view) {
  CamerasList.push_back(view);
  rebuild_arrays();
}

void FlightView::SwitchCameras() {
  if (CamerasList.empty()) return;
  // Wraps past the last view: with three views, index 2 becomes (2 + 1) % 3 = 0.
  indexCamera = (indexCamera + 1) % static_cast<int>(CamerasList.size());
  for (auto& c : cameraComponents)
    if (Camera* cam = c.get()) cam->set_enabled(false);
  for (auto& l : audioListenerComponents)
    if (Behaviour* b = l.get()) b->set_enabled(false);
  switch_current_on();
}

void FlightView::switch_current_on() {
  if (indexCamera < 0 || indexCamera >= static_cast<int>(cameraComponents.size())) return;
  // A view that went with its aircraft falls back to this camera, so some view stays on.
  if (!cameraComponents[indexCamera] && indexCamera != 0) indexCamera = 0;
  if (Camera* cam = cameraComponents[indexCamera].get()) cam->set_enabled(true);
  // The first successful switch also destroys lerpCam; the flag makes that happen once.
  if (!destroyed) {
    destroyed = true;
    if (GameObject* l = lerpCam.get()) world().destroy(l);
  }
  if (Behaviour* listener = audioListenerComponents[indexCamera].get()) listener->set_enabled(true);
}

void FlightView::on_fixed_update() {
  GameObject* target = Target.get();
  if (!target || !cameraTransform) return;
  const float s = time().delta_time();
  const Transform& t = target->transform();
  const glm::vec3 tpos = t.position();
  cameraTransform->look_at(tpos + t.forward() * Offset.x, glm::vec3(0, 1, 0));
  // Eases the offset direction instead of snapping it, so the camera swings round behind a turning
  // aircraft.
  positionTargetUp += (t.up() * Offset.y - t.forward() - positionTargetUp) * clamp01(s * TurnSpeedMult);
  if (RotateAlongTarget) {
    const float z = t.euler_angles().z;
    // look_at levelled the camera against world up, so the target's bank is added afterwards,
    // about the camera's own z axis.
    cameraTransform->set_rotation(cameraTransform->rotation() * glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1)));
  }
  const glm::vec3 desired = tpos + positionTargetUp * Offset.z;
  const glm::vec3 pos = cameraTransform->position();
  const float d = glm::length(desired - pos);
  // Distance enters twice, in the gap and in the fraction of it closed. With a 0.02 s step and
  // FollowSpeedMult 0.5, a gap of 10 closes by 0.1 of itself, or 1 unit, and a gap of 20 by 0.2,
  // or 4 units. The clamp prevents overshoot.
  cameraTransform->set_position(pos + (desired - pos) * clamp01(s * d * FollowSpeedMult));
}

void FlightView::on_update() {
  if (!enableThisCam) return;
  // One enabled camera is enough to leave the views alone; the switch runs only when none is left
  // on.
  for (auto& c : cameraComponents)
    if (Camera* cam = c.get(); cam && cam->enabled()) return;
  switch_current_on();
}

}  // namespace sky
