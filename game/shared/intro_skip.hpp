#pragma once
// Whether the rest of the timed start-up goes by at once: set by the desktop's --skip-intro or
// by the player's press on a timed start-up screen, and read by the boot, advert start-up and
// splash scenes. It lives here, below them all, as the advert start-up stands below the splash;
// the splash reads it as SplashScene::skipIntro.
namespace sky::intro_skip {

inline bool requested = false;

}  // namespace sky::intro_skip
