#pragma once
// The scene's short notice (a refused purchase, a locked level, a link that would not open):
// its own canvas above every panel of the scene, under the advert overlay.
#include "game/scenes/ui_builder.hpp"

namespace sky {

class Toast;

Toast& build_toast(UiBuilder& ui, World& w);

}  // namespace sky
