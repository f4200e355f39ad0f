/*
 * Puts the three run-wide behaviours on one new object in the given world and returns it; the
 * world made it, the caller merely refers to it.
 */
#include "game/services/run_services.hpp"

#include "engine/core/world.hpp"
#include "game/services/graphics_quality_manager.hpp"
#include "game/services/review_controller.hpp"
#include "game/services/services_setup.hpp"

namespace sky {

GameObject& install_run_services(World& w) {
  GameObject& o = w.create_object("Services");
  o.add<ServicesSetup>();
  o.add<GraphicsQualityManager>();
  o.add<ReviewController>();
  return o;
}

}  // namespace sky
