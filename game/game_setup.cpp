#include "game/game_setup.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "game/aircraft/aircraft_roster.hpp"
#include "game/aircraft/effects/mobile_post_processing.hpp"
#include "game/content/game_content.hpp"
#include "game/content/register_content.hpp"
#include "game/player_data/moment_text.hpp"
#include "game/shared/scene_names.hpp"
#include "game/scene_flow/splash_scene.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/run_services.hpp"

namespace sky {

std::optional<std::string> setup_game(World& world) {
  register_game_content();
  register_game_scenes(world.scenes());
  MobilePostProcessing::contribute_to_frames(world);
  MomentText::bind(world.services());
  if (std::string error = GameContent::load(GameContent::default_asset_dir()); !error.empty()) return error;
  // A roster that cannot be read would fly every level with stand-in aircraft: refuse instead.
  std::string roster_error;
  auto roster = AircraftRoster::load((GameContent::default_asset_dir() / "aircraft.json").string(), roster_error);
  if (!roster) return roster_error;
  AircraftRoster::set_current(std::move(*roster));
  // Created before any scene, the advert service lasts the whole run.
  AdsManager::install(world);
  install_run_services(world);
  return std::nullopt;
}

std::string first_scene(bool skip_intro) {
  if (!skip_intro) return scene_names::kBoot;
  // Past the timed boot and advert scenes: the splash still does the first-run work (coins,
  // the privacy acceptance, the start event), and the opening advert is asked for here.
  SplashScene::skipIntro = true;
  if (AdsManager::Instance) AdsManager::Instance->LoadAd();
  return scene_names::kSplashScene;
}

}  // namespace sky
