#pragma once
// One builder per named scene: it creates the scene's objects, fields and button wiring.
namespace sky {

class World;

void build_test_arena_scene(World& w);

}  // namespace sky
