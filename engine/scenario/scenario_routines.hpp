#pragma once
// Scenario lines about the live timed routines, for finding out why a timeline is wrong.
#include <string>
#include <vector>

namespace sky {

class World;

// "routines: N live" and one line per routine, children indented under their parent:
//   #12 LevelManager::levelComplete (LevelManager on "LevelManager") waits routine #13
std::string describe_routines(const World& world);
// `expect routine NAME true|false`: a live routine of that debug name exists (or none does).
bool expect_routine(const World& world, const std::vector<std::string>& t, std::string& error);

}  // namespace sky
