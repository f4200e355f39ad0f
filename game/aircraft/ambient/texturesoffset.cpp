/*
 * on_start looks up the mesh renderer once, and on_update writes the texture offset through it.
 * The offset comes from total game time instead of summed steps: after 3 seconds at 0.5 it is 1.5.
 * Without a renderer, updates do nothing.
 */
#include "game/aircraft/ambient/texturesoffset.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace sky {

void texturesoffset::bind(Binder<texturesoffset>& b) { b.field("scrollSpeed", &texturesoffset::scrollSpeed); }

void texturesoffset::on_start() {
  renderer_ = game_object().get<MeshRenderer>();
  if (!renderer_)
    Log::once("texturesoffset.renderer." + game_object().name(),
              "texturesoffset on '" + game_object().name() + "' has no mesh renderer: nothing scrolls");
}

void texturesoffset::on_update() {
  if (!renderer_) return;
  renderer_->material().main_texture_offset = {static_cast<float>(time().time()) * scrollSpeed, 0.0f};
}

}  // namespace sky
