#pragma once
// The diagnostic log: developer lines only, never shown to the player. The splash switches the
// informational lines off for the rest of the run (warnings and errors about bad input still
// reach it); tests capture it to check that bad input was reported.
#include <functional>
#include <string>
#include <string_view>

namespace sky {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void info(std::string_view msg) { write(LogLevel::Info, msg); }
  static void warn(std::string_view msg) { write(LogLevel::Warning, msg); }
  static void error(std::string_view msg) { write(LogLevel::Error, msg); }
  // Writes msg the first time `key` is seen in this run; later calls with the same key are dropped.
  static void once(std::string_view key, std::string_view msg, LogLevel level = LogLevel::Warning);

  static void set_enabled(bool on);
  static bool enabled();
  // Lines below this level are dropped (Info: everything is written).
  static void set_min_level(LogLevel level);
  static LogLevel min_level();
  // Replaces the stderr sink (tests record lines); an empty sink restores stderr.
  static void set_sink(Sink sink);
  // Hears every line written, whether or not the log is switched off or the line is below the
  // level in force (scripts check what the game reported after the splash silenced the log).
  // Called under the log's lock, from whichever thread wrote; an empty observer stops it.
  static void set_observer(Sink observer);
  static void reset_once_keys();

 private:
  static void write(LogLevel level, std::string_view msg);
};

}  // namespace sky
