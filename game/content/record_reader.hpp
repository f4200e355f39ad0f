#pragma once
// Reading one record of a designer's data file field by field: each field is named by its path
// inside the record ("enemies[2].kind") when it is missing, of the wrong type or out of range,
// so the error tells the designer where to look. Used by the level and mode readers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace sky {

// The first problem found, already worded for the designer; caught where the file is read.
struct BadField {
  std::string field, reason;
};

inline std::string join_names(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& e : v) s += (s.empty() ? "" : ", ") + e;
  return s;
}

// Reads one JSON object, naming fields by their path inside the record ("enemies[2].kind").
class RecordReader {
 public:
  RecordReader(const nlohmann::json& j, std::string path) : j_(j), path_(std::move(path)) {
    if (!j_.is_object()) throw BadField{path_.empty() ? "(record)" : path_, "expected an object"};
  }
  std::string name(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
  bool has(const std::string& key) const { return j_.contains(key) && !j_.at(key).is_null(); }
  const nlohmann::json& at(const std::string& key) const {
    if (!has(key)) throw BadField{name(key), "missing"};
    return j_.at(key);
  }
  std::string text(const std::string& key, bool required = true, const std::string& absent = "") const {
    if (!has(key)) {
      if (required) throw BadField{name(key), "missing"};
      return absent;
    }
    if (!j_.at(key).is_string()) throw BadField{name(key), "expected a text"};
    return j_.at(key).get<std::string>();
  }
  int integer(const std::string& key, int min, int max) const {
    const nlohmann::json& v = at(key);
    if (!v.is_number_integer()) throw BadField{name(key), "expected a whole number"};
    // Read unsigned numbers as such: 18446744073709551615 is not -1.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
      throw BadField{name(key), "expected " + std::to_string(min) + " to " + std::to_string(max) + ", found " +
                                    std::to_string(v.get<std::uint64_t>())};
    const auto i = v.get<long long>();
    if (i < min || i > max)
      throw BadField{name(key), "expected " + std::to_string(min) + " to " + std::to_string(max) + ", found " + std::to_string(i)};
    return static_cast<int>(i);
  }
  float number(const std::string& key, float min, float max, std::optional<float> absent = std::nullopt) const {
    if (!has(key) && absent) return *absent;
    const nlohmann::json& v = at(key);
    if (!v.is_number()) throw BadField{name(key), "expected a number"};
    const double d = v.get<double>();  // range-checked before it narrows to float
    if (!(d >= min && d <= max))
      throw BadField{name(key), "expected " + fmt(min) + " to " + fmt(max) + ", found " + fmt(d)};
    return static_cast<float>(d);
  }
  bool flag(const std::string& key, bool absent) const {
    if (!has(key)) return absent;
    if (!j_.at(key).is_boolean()) throw BadField{name(key), "expected true or false"};
    return j_.at(key).get<bool>();
  }
  // [x, y, z], or [x, z] when `ground` (the height comes from the terrain).
  glm::vec3 point(const std::string& key, bool ground) const {
    const nlohmann::json& v = at(key);
    const size_t want = ground ? 2 : 3;
    if (!v.is_array() || v.size() != want || !std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); }))
      throw BadField{name(key), ground ? "expected [x, z]" : "expected [x, y, z]"};
    constexpr double kLimit = 2900;  // inside the ring of mountains at the edge of every map
    constexpr double kLowest = -100, kHighest = 10000;
    const double x = v[0].get<double>(), z = v[want - 1].get<double>(), y = ground ? 0.0 : v[1].get<double>();
    if (!(std::abs(x) <= kLimit && std::abs(z) <= kLimit))
      throw BadField{name(key), "lies outside the map (|x| and |z| at most " + fmt(kLimit) + ")"};
    if (!(y >= kLowest && y <= kHighest))
      throw BadField{name(key), "height " + fmt(y) + " lies outside " + fmt(kLowest) + " to " + fmt(kHighest)};
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }
  const std::string& path() const { return path_; }

  static std::string fmt(double f) {
    std::ostringstream s;
    s << f;
    return s.str();
  }

 private:
  const nlohmann::json& j_;
  std::string path_;
};

}  // namespace sky
