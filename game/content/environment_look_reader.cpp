/*
 * Lays the fields present in a JSON object over an existing look, checking each against its range.
 * The field readers work on a copy and are chained with ||, so the first failure stops the rest,
 * and the caller's look changes only when everything has passed.
 */
#include "game/content/environment_look_reader.hpp"

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/core/json_text.hpp"

namespace sky {
namespace {

using nlohmann::json;

// Holds references only, so it must not outlive the arguments it was built from. It is filled by
// position, which ties the order of these members to the braces in read_environment_look.
struct Reader {
  const json& look;
  const std::string& where;
  std::string& error;

  // The constant false lets a reader record the message and report failure in one return.
  bool fail(const char* field, const std::string& reason) {
    error = where + ": field \"look." + field + "\": " + reason;
    return false;
  }
  // Three numbers in [lo, hi]; absent leaves `out` as it is.
  bool vec3(const char* field, glm::vec3& out, double lo, double hi) {
    if (!look.contains(field)) return true;
    const json& v = look.at(field);
    if (!v.is_array() || v.size() != 3) return fail(field, "expected [r, g, b] (or [x, y, z])");
    // Gathered apart from `out`, so a bad third number does not leave the first two applied.
    glm::vec3 r;
    for (int i = 0; i < 3; ++i) {
      const auto n = json_number_in(v[static_cast<std::size_t>(i)], lo, hi);
      if (!n) return fail(field, "expected numbers from " + number(lo) + " to " + number(hi));
      r[i] = static_cast<float>(*n);
    }
    out = r;
    return true;
  }
  bool scalar(const char* field, float& out, double lo, double hi) {
    if (!look.contains(field)) return true;
    const auto n = json_number_in(look.at(field), lo, hi);
    if (!n) return fail(field, "expected a number from " + number(lo) + " to " + number(hi));
    out = static_cast<float>(*n);
    return true;
  }
  // Trims the six decimals of std::to_string for messages: 0.1 goes from "0.100000" to "0.1", and
  // 10 from "10.000000" through "10." to "10", as trimming stops at the point.
  static std::string number(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
};

}  // namespace

bool read_environment_look(const json& look, const std::string& where, EnvironmentLook& out, std::string& error) {
  if (!look.is_object()) {
    error = where + ": field \"look\": expected an object of colours";
    return false;
  }
  Reader r{look, where, error};
  EnvironmentLook l = out;
  if (!r.vec3("sky_zenith", l.sky_zenith, 0, 1) || !r.vec3("sky_horizon", l.sky_horizon, 0, 1) ||
      !r.vec3("sky_ground", l.sky_ground, 0, 1) || !r.scalar("cloud_cover", l.cloud_cover, 0, 1) ||
      !r.vec3("sun_direction", l.sun_direction, -100, 100) || !r.vec3("sun_colour", l.sun_colour, 0, 1) ||
      !r.scalar("sun_intensity", l.sun_intensity, 0, 10) || !r.vec3("ambient", l.ambient, 0, 1) ||
      !r.vec3("fog_colour", l.fog_colour, 0, 1) || !r.scalar("fog_density", l.fog_density, 0, 0.1) ||
      !r.vec3("water_deep", l.water_deep, 0, 1) || !r.vec3("water_shallow", l.water_shallow, 0, 1))
    return false;
  // The sun's way is a direction: written as any length, used as a unit vector.
  if (glm::length(l.sun_direction) < 1e-3f) return r.fail("sun_direction", "must not be zero");
  // The zero case has to be gone by now, since normalizing divides by the length: (0, 30, 40)
  // becomes (0, 0.6, 0.8).
  l.sun_direction = glm::normalize(l.sun_direction);
  out = l;
  return true;
}

}  // namespace sky
