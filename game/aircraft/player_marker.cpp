/*
 * Hands its cockpit cameras and its own object to the flight view at start, or does nothing if no
 * view exists yet.
 */
#include "game/aircraft/player_marker.hpp"

#include "engine/core/bindings.hpp"
#include "game/aircraft/flight_view.hpp"

namespace sky {

void PlayerMarker::bind(Binder<PlayerMarker>& b) { b.field("CockpitCameras", &PlayerMarker::CockpitCameras); }

void PlayerMarker::on_start() {
  FlightView* view = FlightView::instance;
  if (!view) return;
  for (auto& cam : CockpitCameras)
    if (GameObject* o = cam.get()) view->AddCamera(o);
  // A target that is already set is kept.
  if (!view->Target) view->Target = &game_object();
}

}  // namespace sky
