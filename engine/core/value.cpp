/*
 * Reads a variant value as a number or as text, choosing by the type it currently holds.
 */
#include "engine/core/value.hpp"

#include <cstdio>

#include "engine/core/game_object.hpp"

namespace sky {

double Value::number() const {
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
  if (auto* d = std::get_if<double>(&v)) return *d;
  // Text, objects, vectors, lists and none all give 0, so is_number() must tell them from a real
  // zero.
  return 0;
}

std::string Value::to_string() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const {
      // Nine significant digits are enough to tell any two floats apart.
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.9g", d);
      return buf;
    }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(GameObject* o) const { return o ? o->name() : "null"; }
    std::string operator()(glm::vec3 p) const {
      char buf[96];
      std::snprintf(buf, sizeof buf, "(%g, %g, %g)", p.x, p.y, p.z);
      return buf;
    }
    std::string operator()(const List& l) const {
      std::string s = "[";
      // Nested lists recurse through to_string; a list of 1 and true reads "[1, true]", an empty
      // one "[]".
      for (size_t i = 0; i < l.size(); ++i) s += (i ? ", " : "") + l[i].to_string();
      return s + "]";
    }
  };
  return std::visit(Visitor{}, v);
}

}  // namespace sky
