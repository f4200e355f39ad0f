#pragma once
// A value read from a bound field: what scenario scripts and the debug inspector see.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

namespace sky {

class GameObject;

struct Value {
  using List = std::vector<Value>;
  std::variant<std::monostate, bool, int64_t, double, std::string, GameObject*, glm::vec3, List> v;

  Value() = default;
  Value(bool b) : v(b) {}
  Value(int i) : v(int64_t{i}) {}
  Value(int64_t i) : v(i) {}
  Value(float f) : v(double{f}) {}
  Value(double d) : v(d) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(GameObject* o) : v(o) {}
  Value(glm::vec3 p) : v(p) {}
  Value(List l) : v(std::move(l)) {}

  bool is_none() const { return std::holds_alternative<std::monostate>(v); }
  const List* list() const { return std::get_if<List>(&v); }
  GameObject* object() const {
    auto* o = std::get_if<GameObject*>(&v);
    return o ? *o : nullptr;
  }
  bool is_number() const { return std::holds_alternative<int64_t>(v) || std::holds_alternative<double>(v) || std::holds_alternative<bool>(v); }
  double number() const;
  // Plain text form: numbers in their shortest decimal form, objects by name.
  std::string to_string() const;
};

}  // namespace sky
