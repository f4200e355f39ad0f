#include "engine/core/json_text.hpp"

#include <cmath>
#include <vector>

namespace sky {
namespace {

using nlohmann::json;

// Builds the document while keeping the path to the value being read, so that an error names
// the field. Containers are reached by pointer: a parent is never grown while a child is open.
class PathTrackingBuilder : public nlohmann::json_sax<json> {
 public:
  explicit PathTrackingBuilder(json& root) : root_(root) {}

  bool null() override { return put(nullptr); }
  bool boolean(bool v) override { return put(v); }
  bool number_integer(number_integer_t v) override { return put(v); }
  bool number_unsigned(number_unsigned_t v) override { return put(v); }
  bool number_float(number_float_t v, const string_t&) override { return put(v); }
  bool string(string_t& v) override { return put(v); }
  bool binary(binary_t& v) override { return put(json::binary(v)); }
  bool start_object(std::size_t) override { return open(json::object()); }
  bool key(string_t& k) override {
    stack_.back().key = k;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(json::array()); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) override {
    failed_ = true;
    position_ = position;
    token_ = token;
    id_ = ex.id;
    what_ = ex.what();
    return false;
  }

  // "a.b[2].c": the field the parser was reading when it stopped.
  std::string path() const {
    std::string p;
    for (size_t i = 0; i < stack_.size(); ++i) {
      const Frame& f = stack_[i];
      if (f.node->is_object()) {
        p += (p.empty() ? "" : ".") + f.key;
      } else {
        const size_t open_child = i + 1 < stack_.size() ? 1 : 0;
        p += "[" + std::to_string(f.node->size() - open_child) + "]";
      }
    }
    return p.empty() ? "(top)" : p;
  }

  bool failed_ = false;
  std::size_t position_ = 0;
  std::string token_, what_;
  int id_ = 0;

 private:
  struct Frame {
    json* node;
    std::string key;
  };

  json* place(json v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Frame& f = stack_.back();
    if (f.node->is_object()) return &((*f.node)[f.key] = std::move(v));
    f.node->push_back(std::move(v));
    return &f.node->back();
  }
  bool put(json v) {
    place(std::move(v));
    return true;
  }
  bool open(json v) {
    stack_.push_back({place(std::move(v)), {}});
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }

  json& root_;
  std::vector<Frame> stack_;
};

// Line and column (from 1) of a byte offset.
std::string where(const std::string& text, std::size_t position) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < position && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::optional<json> parse_json_text(const std::string& text, const std::string& source, std::string& error) {
  json root;
  PathTrackingBuilder builder(root);
  bool ok = false;
  try {
    ok = json::sax_parse(text, &builder);
  } catch (const json::exception& e) {  // the parser reports through the builder; this is a backstop
    error = source + ": not valid JSON (" + e.what() + ")";
    return std::nullopt;
  }
  if (ok && !builder.failed_) return root;
  if (builder.id_ == 406) {
    // The position is just past the number.
    const std::size_t at = builder.position_ > builder.token_.size() ? builder.position_ - builder.token_.size() : 0;
    error = source + ": field \"" + builder.path() + "\": the number " + builder.token_ + " is too large (" + where(text, at) + ")";
  } else {
    error = source + ": not valid JSON (" + builder.what_ + ")";  // the parser's text names line and column
  }
  return std::nullopt;
}

std::optional<double> json_number_in(const json& v, double lo, double hi) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!std::isfinite(d) || d < lo || d > hi) return std::nullopt;
  return d;
}

}  // namespace sky
