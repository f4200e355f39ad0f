#pragma once
// The services object of the run: analytics start-up, the device-memory report and the review
// controller live on one object made before the first scene, so they last the whole run
// whichever scene the game starts in.
namespace sky {

class GameObject;
class World;

GameObject& install_run_services(World& w);

}  // namespace sky
