#pragma once
// The one flag besides the store that crosses from the gameplay scene to the menu: gameplay's
// levels button sets it just before it loads the menu, and the menu opens on the level list.
// It lives here, below both, so that gameplay need not reach up into the menu to set it; the
// menu reads it as MainMenuUI::fromgamePlay.
namespace sky::menu_handoff {

inline bool fromgamePlay = false;

}  // namespace sky::menu_handoff
