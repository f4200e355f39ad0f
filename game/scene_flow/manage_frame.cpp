/*
 * Releases the render target of the VideoPlayer on the same object, and does nothing where there
 * is none.
 */
#include "game/scene_flow/manage_frame.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/video_player.hpp"

namespace sky {

void MANAGEfRAME::bind(Binder<MANAGEfRAME>&) {}

void MANAGEfRAME::release() {
  if (auto* video = game_object().get<VideoPlayer>()) video->release_render_target();
}

}  // namespace sky
