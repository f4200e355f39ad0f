/*
 * Exposes the player reference to bindings; it has no per-frame work.
 */
#include "game/aircraft/ambient/camera_follow.hpp"

#include "engine/core/bindings.hpp"

namespace sky {

void CameraFollow::bind(Binder<CameraFollow>& b) { b.field("player", &CameraFollow::player); }

}  // namespace sky
