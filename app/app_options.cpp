/*
 * Turns the command line into an AppOptions and holds the usage and version texts that main
 * prints. Parsing is one pass from left to right: flags set a field directly, while options with a
 * value take the next argument, check it and only then store it. The first bad argument ends the
 * pass with an error text, and nullopt means success. Rules that span several options wait until
 * the pass is over.
 */
#include "app/app_options.hpp"

#include <charconv>
#include <cmath>

namespace sky {
namespace {
// Succeeds only when the whole string is the number, so "12a" and an empty string fail. Callers
// must ignore out after a failure.
template <class T>
bool to_number(const std::string& s, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    try {
      size_t used = 0;
      out = static_cast<T>(std::stod(s, &used));
      // stod stops quietly at the first character it cannot use: "1.5x" gives 1.5 with used at 3
      // of 4, which fails here. It also reads "inf" and "nan", which isfinite turns away.
      return used == s.size() && std::isfinite(out);
    } catch (...) {
      // stod throws on text with no number and on values out of range; both become a plain
      // failure.
      return false;
    }
  } else {
    // from_chars reports overflow through ec instead of wrapping, and takes no leading space or
    // plus sign. For an unsigned T it refuses a minus too, so --seed -1 is an error.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
  }
}
}  // namespace

std::string app_version() {
#ifdef SKYREND_VERSION
  return std::string("skyrend ") + SKYREND_VERSION;
#else
  return "skyrend (unversioned build)";
#endif
}

std::string app_usage() {
  return "usage: skyrend [options]\n"
         "  --headless              run without window or audio (fixed frame time)\n"
         "  --scenario FILE         play a scenario script (implies --headless); exit 1 on a failed expectation\n"
         "  --data-dir DIR          where the store, analytics and settings live\n"
         "  --assets DIR            read the game's data files and shaders from DIR\n"
         "  --fresh                 start from an empty store in --data-dir (tests)\n"
         "  --memory-store          keep nothing after the run\n"
         "  --seed N                seed the game's randomness\n"
         "  --frame-time S          headless frame time in seconds (default 1/60)\n"
         "  --frames N              headless: stop after N frames\n"
         "  --scene NAME            start in this scene\n"
         "  --level N               start straight in the gameplay scene with level N (1 to the last, 24)\n"
         "  --skip-intro            skip the timed start-up screens and go to the menu\n"
         "  --screenshot S:FILE.png write what the window shows after S seconds, then quit\n"
         "  --fullscreen            start fullscreen (default: as the display settings keep it)\n"
         "  --window WxH            window size in pixels (default: the display settings' size, else 1280x720)\n"
         "  --no-post-effects       switch the full-screen image effect off\n"
         "  --frame-cap N           at most N frames per second (0: no cap; default: the display settings' cap)\n"
         "  --quality LEVEL         graphics quality for this run: low, medium or high\n"
         "  --quiet                 no diagnostic log\n"
         "  --version               print the version and quit\n";
}

// Fields are written as the options are read, so after an error o keeps what came before it. A
// repeated option overwrites the earlier one: --seed 1 --seed 2 leaves 2.
std::optional<std::string> parse_app_options(const std::vector<std::string>& args, AppOptions& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The argument after the option, taken; none when the option ends the line.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      // Moves the loop's own index, so the loop then steps past the value. Whatever follows is
      // taken, even text that looks like an option: --scene --quiet asks for a scene named
      // "--quiet".
      return args[++i];
    };
    // The reference a was bound before value() moved i, so the text still names the option.
    auto missing = [&] { return "option " + a + " needs a value"; };
    if (a == "--headless") o.headless = true;
    else if (a == "--fresh") o.fresh = true;
    else if (a == "--memory-store") o.memory_store = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--no-post-effects") o.post_effects = false;
    else if (a == "--quiet") o.quiet = true;
    else if (a == "--skip-intro") o.skip_intro = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--data-dir") {
      auto v = value();
      if (!v || v->empty()) return missing();
      o.data_dir = *v;
    } else if (a == "--assets") {
      auto v = value();
      if (!v || v->empty()) return missing();
      o.assets_dir = *v;
    } else if (a == "--scenario") {
      auto v = value();
      if (!v) return missing();
      o.scenario = *v;
      // GameApp::run plays the script only on its headless path.
      o.headless = true;
    } else if (a == "--scene") {
      auto v = value();
      if (!v) return missing();
      o.scene = *v;
    } else if (a == "--level") {
      auto v = value();
      int n = 0;
      if (!v || !to_number(*v, n) || n < 1) return "--level wants a level number from 1";  // the last is checked once the levels are read
      o.level = n;
    } else if (a == "--seed") {
      auto v = value();
      unsigned n = 0;
      if (!v || !to_number(*v, n)) return "--seed wants a whole number";
      o.seed = n;
    } else if (a == "--frame-time") {
      auto v = value();
      double s = 0;
      if (!v || !to_number(*v, s) || s <= 0 || s > 1) return "--frame-time wants seconds between 0 and 1";
      o.frame_time = s;
    } else if (a == "--frames") {
      auto v = value();
      long n = 0;
      // Zero is accepted and differs from unset: the headless loop then runs no frame at all.
      if (!v || !to_number(*v, n) || n < 0) return "--frames wants a whole number";
      o.frames = n;
    } else if (a == "--window") {
      auto v = value();
      const auto x = v ? v->find('x') : std::string::npos;
      int width = 0, height = 0;
      // For "1280x720" x is 4, giving "1280" and "720"; a second x stays in the height text and
      // fails there. The npos test must come first, as it also covers a missing value.
      if (x == std::string::npos || !to_number(v->substr(0, x), width) || !to_number(v->substr(x + 1), height) ||
          width < 320 || height < 240 || width > 8192 || height > 8192)
        return "--window wants a size such as 1280x720";
      o.window_width = width;
      o.window_height = height;
    } else if (a == "--frame-cap") {
      auto v = value();
      int n = 0;
      if (!v || !to_number(*v, n) || n < 0 || n > 1000) return "--frame-cap wants frames per second (0 for none)";
      // A stored 0 is not the same as unset: it makes the window loop turn vsync off.
      o.frame_cap = n;
    } else if (a == "--quality") {
      auto v = value();
      const auto q = v ? parse_graphics_quality(*v) : std::nullopt;
      if (!q) return "--quality wants low, medium or high";
      o.quality = q;
    } else if (a == "--screenshot") {
      auto v = value();
      const auto colon = v ? v->find(':') : std::string::npos;
      double s = 0;
      // The first colon splits the value, so "2.5:a.png" gives 2.5 seconds and "a.png", and later
      // colons belong to the file name. An empty file name is refused.
      if (colon == std::string::npos || !to_number(v->substr(0, colon), s) || s < 0 || colon + 1 == v->size())
        return "--screenshot wants SECONDS:FILE.png";
      o.screenshot_at = s;
      o.screenshot_file = v->substr(colon + 1);
    } else {
      return "unknown option " + a;
    }
  }
  // Checked after the loop so that --fresh may stand before or after --data-dir.
  if (o.fresh && !o.data_dir) return "--fresh empties the store, so it needs an explicit --data-dir";
  return std::nullopt;
}

}  // namespace sky
