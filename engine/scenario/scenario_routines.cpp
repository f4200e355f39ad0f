/*
 * Lists the world's live routines as text and checks whether one of a given name is running. Both
 * functions take a new description from the world on each call and change nothing in it.
 */
#include "engine/scenario/scenario_routines.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace sky {

std::string describe_routines(const World& world) {
  const std::vector<RoutineInfo> live = world.routines().describe();
  std::string s = "routines: " + std::to_string(live.size()) + " live\n";
  for (const RoutineInfo& r : live) {
    // Nesting shows as two more spaces per level: depth 0 is indented by 2, depth 2 by 6.
    s += std::string(2 + 2 * r.depth, ' ') + "#" + std::to_string(r.id) + " " + r.name;
    // A routine without an owner is listed without the bracketed part.
    if (r.owner) s += " (" + r.owner->class_name() + " on \"" + r.owner->game_object().name() + "\")";
    s += " waits " + r.waiting + "\n";
  }
  return s;
}

bool expect_routine(const World& world, const std::vector<std::string>& t, std::string& error) {
  if (t.size() != 4 || (t[3] != "true" && t[3] != "false")) return error = "usage: expect routine NAME true|false", false;
  const std::vector<RoutineInfo> live = world.routines().describe();
  // Names need not be unique: one match satisfies "true", while "false" needs every routine of
  // that name gone.
  const bool found = std::any_of(live.begin(), live.end(), [&](const RoutineInfo& r) { return r.name == t[2]; });
  if (found == (t[3] == "true")) return true;
  std::string names;
  for (const RoutineInfo& r : live) names += (names.empty() ? "" : ", ") + r.name;
  error = "expected " + std::string(found ? "no live routine " : "a live routine ") + t[2] +
          "; live: " + (names.empty() ? "(none)" : names);
  return false;
}

}  // namespace sky
