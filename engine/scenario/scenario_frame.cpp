/*
 * Checks and describes the frame a renderer was given, for scenario lines. expect_frame picks the
 * check by word count and by the third word, and returns false with `error` filled when the check
 * fails or the line is malformed. describe_frame prints the same counts and keywords on one line.
 */
#include "engine/scenario/scenario_frame.hpp"

#include <algorithm>
#include <optional>

#include "engine/render/render_list.hpp"
#include "engine/scenario/scenario_values.hpp"

namespace sky {
namespace {

constexpr const char* kUsage =
    "usage: expect frame ui_items|meshes|particles|lines|blur_passes OP N | expect frame camera|effect true|false"
    " | expect frame keyword|no-keyword NAME | expect frame text \"TEXT\"";

// Nullopt means the word names no count, which lets expect_frame tell a wrong word from a count of
// zero.
std::optional<int64_t> count_of(const RenderList& f, const std::string& what) {
  if (what == "ui_items") return static_cast<int64_t>(f.ui.size());
  if (what == "meshes") return static_cast<int64_t>(f.meshes.size());
  if (what == "particles") return static_cast<int64_t>(f.particles.size());
  if (what == "lines") return static_cast<int64_t>(f.lines.size());
  if (what == "blur_passes") return f.post_effect.blur_passes;
  return std::nullopt;
}

std::string keywords_of(const RenderList& f) {
  std::string s;
  for (const std::string& k : f.post_effect.keywords) s += (s.empty() ? "" : " ") + k;
  return s.empty() ? "(none)" : s;
}

}  // namespace

// Each failure uses the comma operator: it assigns the message, then returns false.
bool expect_frame(const RenderList& f, const std::vector<std::string>& t, std::string& error) {
  if (t.size() < 4) return error = kUsage, false;
  const std::string& what = t[2];
  // Only counts take five words: in "expect frame meshes OP 3", t[3] is the operator and t[4] the
  // number. Five words without a count name fall through to the usage message below.
  if (t.size() == 5)
    if (auto n = count_of(f, what)) return compare_values(Value(*n), t[3], t[4], "frame " + what, error);
  if (t.size() != 4) return error = kUsage, false;
  const std::string& arg = t[3];
  if (what == "camera" || what == "effect") {
    if (arg != "true" && arg != "false") return error = kUsage, false;
    const bool found = what == "camera" ? f.camera.has_value() : f.post_effect.enabled;
    if (found == (arg == "true")) return true;
    return error = "expected frame " + what + " " + arg + ", found " + (found ? "true" : "false"), false;
  }
  if (what == "keyword" || what == "no-keyword") {
    const auto& k = f.post_effect.keywords;
    // A keyword counts only while the effect is enabled, so "no-keyword" also passes when the
    // effect is off, whatever the list holds.
    const bool found = f.post_effect.enabled && std::find(k.begin(), k.end(), arg) != k.end();
    if (found == (what == "keyword")) return true;
    // `found` is the opposite of what was wanted here, so a keyword that was found reads "expected
    // ... without".
    return error = "expected the frame's effect " + std::string(found ? "without " : "with ") + arg +
                   ", found keywords: " + keywords_of(f),
           false;
  }
  // The whole string must be equal, case included; part of a label does not match. Colour and clip
  // are not looked at, so a fully transparent text still counts as drawn.
  if (what == "text") {
    for (const UiDraw& d : f.ui)
      if (d.kind == UiKind::Text && d.text == arg) return true;
    // On failure the message quotes every text in the frame, in list order, so a misspelt one is
    // easy to spot.
    std::string shown;
    for (const UiDraw& d : f.ui)
      if (d.kind == UiKind::Text) shown += (shown.empty() ? "\"" : ", \"") + d.text + "\"";
    return error = "expected a drawn text \"" + arg + "\", found " + (shown.empty() ? "none" : shown), false;
  }
  // Reached by an unknown word, and by a count name with four words, such as "expect frame meshes
  // 3".
  error = kUsage;
  return false;
}

std::string describe_frame(const RenderList& f) {
  return "frame: camera " + std::string(f.camera ? "yes" : "no") + ", " + std::to_string(f.meshes.size()) +
         " meshes, " + std::to_string(f.particles.size()) + " particles, " + std::to_string(f.lines.size()) +
         " lines, " + std::to_string(f.ui.size()) + " ui_items, effect " + (f.post_effect.enabled ? "on" : "off") +
         " (keywords: " + keywords_of(f) + ", blur_passes " + std::to_string(f.post_effect.blur_passes) + ")";
}

}  // namespace sky
