#pragma once
// A small turning arc at the foot of a start-up screen, so a player waiting on it sees the game
// is busy rather than stuck.
namespace sky {

class GameObject;
class UiBuilder;

void add_busy_arc(UiBuilder& ui, GameObject& canvas);

}  // namespace sky
