/*
 * Expands the shared control list into one forget call for each control's stored place.
 */
#include "game/aircraft/layout/control_layout_handlers.hpp"

namespace sky {

void forget_control_layout(PreferenceStore& store) {
#define SKY_FORGET(Name, Number) SavedControlPlace(#Name, Number).forget(store);
  SKY_LAYOUT_CONTROLS(SKY_FORGET)
#undef SKY_FORGET
}

}  // namespace sky
