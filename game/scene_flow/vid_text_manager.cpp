/*
 * Schedules the whole caption sequence up front as six delayed calls by name, each ending in
 * show() with a slot and a state.
 */
#include "game/scene_flow/vid_text_manager.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"

namespace sky {

void VidTextManager::bind(Binder<VidTextManager>& b) {
  // on_start() repeats these names as strings, so the two lists must change together.
  b.op("enableTone", &VidTextManager::enableTone);
  b.op("disableTextone", &VidTextManager::disableTextone);
  b.op("enableTtwo", &VidTextManager::enableTtwo);
  b.op("disableTexttwo", &VidTextManager::disableTexttwo);
  b.op("enableThree", &VidTextManager::enableThree);
  b.op("disableTexthree", &VidTextManager::disableTexthree);
  b.field("texts", &VidTextManager::texts);
}

void VidTextManager::on_start() {
  invoke("enableTone", 2.5f);
  invoke("disableTextone", 6);
  invoke("enableTtwo", 6.1f);
  invoke("disableTexttwo", 10.1f);
  invoke("enableThree", 10.2f);
  invoke("disableTexthree", 14.2f);
}

void VidTextManager::show(size_t index, bool on) {
  // An empty slot is skipped, but the index is not checked: callers must pass 0 to 2.
  if (texts[index]) texts[index]->set_active(on);
}

}  // namespace sky
