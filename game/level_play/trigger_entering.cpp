/*
 * Registers itself as `instance` and books its own removal at start, so the zone reports entries
 * only during `lifetime`.
 */
#include "game/level_play/trigger_entering.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace sky {


void TriggerEntering::bind(Binder<TriggerEntering>& b) {
  b.field("Tag", &TriggerEntering::Tag);
  b.field("lifetime", &TriggerEntering::lifetime);
}

void TriggerEntering::on_start() {
  instance = this;
  world().destroy(&game_object(), lifetime);
}

void TriggerEntering::on_trigger_enter(GameObject& other) {
  if (other.compare_tag(Tag)) Log::info(Tag);
}

void TriggerEntering::on_destroy() {
  // A later zone may have taken `instance`; clearing it unconditionally would drop that one.
  if (instance == this) instance = nullptr;
}

}  // namespace sky
