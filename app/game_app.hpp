#pragma once
// The program around the world: opens the store and services, picks the backends (window or
// headless), runs the frame loop until the game quits, and shuts down cleanly.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_options.hpp"

namespace sky {

class World;
class FrameDriver;
class LocalServices;
class PreferenceStore;
class LocalClock;
struct ScenarioContext;

class GameApp {
 public:
  explicit GameApp(AppOptions options);
  ~GameApp();
  // The process exit code.
  int run();
  // SIGINT, SIGTERM and SIGHUP end the run cleanly from here on; main calls this before anything
  // else, so a signal in the first moments of start-up is not lost nor fatal.
  static void install_stop_handlers();
  // The exit code of a run that ended normally but left changes unsaved (a full disk, a store
  // locked by another program).
  static constexpr int kExitUnsaved = 4;
  // A windowed start with no display (or no OpenGL 3.3): nothing runs.
  static constexpr int kExitNoWindow = 2;

 private:
  // The SQLite store in the data directory, else (or with --memory-store) one in memory.
  void open_store();
  // Services, world and game set up over the open store, and the start scene loaded; an exit
  // code when the game cannot start. `clock`: the time the services' clock keeps (a restart's).
  std::optional<int> start_world(const LocalClock* clock = nullptr);
  // A script's restart: the world ends as a quit does, the store is flushed and opened again
  // from its file, and the game starts anew as this command line starts it (never --fresh).
  bool restart_for_script(ScenarioContext& ctx, std::string& error);
  void fill_scenario_context(ScenarioContext& ctx);
  int run_headless();
  int run_window();
  // What every mode's frame driver takes from the command line and the services.
  void configure(FrameDriver& driver);
  // The events the script's expectations name are kept in memory; the rest only in the file.
  void keep_analytics_for_script();
  bool stop_requested() const;
  // Tells the player on stderr what could not be saved and turns a success into kExitUnsaved.
  int report_unsaved(int code);

  AppOptions options_;
  std::filesystem::path data_dir_;
  std::shared_ptr<PreferenceStore> store_;
  std::unique_ptr<LocalServices> services_;
  std::unique_ptr<World> world_;
  std::unique_ptr<FrameDriver> driver_;  // the headless run's
  // The --scenario script, read once: a restart plays on from the same text, whatever happens
  // to the file meanwhile. Empty when there is none or it cannot be read.
  struct Script {
    std::string text;
    std::optional<std::vector<std::string>> event_names;  // none: the script needs every event
  };
  std::optional<Script> script_;
};

}  // namespace sky
