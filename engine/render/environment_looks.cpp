/*
 * Keeps one process-wide map of looks. The default is held as a name and resolved on every call,
 * so it may be set before its look is registered.
 */
#include "engine/render/environment_looks.hpp"

#include <map>

namespace sky {
namespace {
struct Looks {
  std::map<std::string, EnvironmentLook, std::less<>> named;
  std::string default_name;
};
Looks& looks() {
  static Looks l;
  return l;
}
}  // namespace

void EnvironmentLooks::set(const std::string& name, const EnvironmentLook& look) { looks().named[name] = look; }

const EnvironmentLook* EnvironmentLooks::find(std::string_view name) {
  auto it = looks().named.find(name);
  // Map nodes do not move, so this pointer survives later set calls, which overwrite the look in
  // place.
  return it != looks().named.end() ? &it->second : nullptr;
}

void EnvironmentLooks::set_default(const std::string& name) { looks().default_name = name; }

const EnvironmentLook& EnvironmentLooks::default_look() {
  static const EnvironmentLook plain;
  const EnvironmentLook* l = find(looks().default_name);
  return l ? *l : plain;
}

}  // namespace sky
