#pragma once
// Parsing a data file's JSON so that every failure is a message, never an exception: a number
// too large for a double ("1e400") is reported with the path of the field that holds it.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sky {

// The document, or nothing with `error` set to "SOURCE: ..." naming the line and column of a
// syntax error, or the field ("levels[3].spawn.position[1]") of a number out of range.
std::optional<nlohmann::json> parse_json_text(const std::string& text, const std::string& source, std::string& error);

// A JSON number read as a finite double in [lo, hi], or nothing (a text, an array, 1e300 where
// a float is wanted): callers convert to float only after this check.
std::optional<double> json_number_in(const nlohmann::json& v, double lo, double hi);

}  // namespace sky
