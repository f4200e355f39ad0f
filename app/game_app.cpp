#include "app/game_app.hpp"

#include "app/window_loop.hpp"

#include <signal.h>

#include <csignal>
#include <iostream>

#include "backends/bullet/bullet_physics_world.hpp"
#include "backends/sqlite/sqlite_preference_store.hpp"
#include "backends/sqlite/sqlite_store_file.hpp"
#include "engine/core/asset_directory.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/local_services.hpp"
#include "engine/core/text_file.hpp"
#include "engine/scenario/scenario_event_names.hpp"
#include "engine/scenario/scenario_runner.hpp"
#include "engine/store/data_directory.hpp"
#include "game/game_setup.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/preferences.hpp"
#include "game/shared/scene_names.hpp"

namespace sky {
namespace {
// A signal handler may do very little, so it only sets this flag and the loops poll it between
// frames. It is never cleared: one signal stops the run for good.
volatile std::sig_atomic_t g_stop_signal = 0;
extern "C" void on_stop_signal(int) { g_stop_signal = 1; }
}  // namespace

void GameApp::install_stop_handlers() {
  // A closed terminal (SIGHUP) ends the game as cleanly as Ctrl+C, with the store flushed; but
  // a SIGHUP ignored by whoever started us (nohup) stays ignored, as they asked.
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN && sig == SIGHUP) continue;
    struct sigaction stop {};
    stop.sa_handler = on_stop_signal;
    stop.sa_flags = SA_RESTART;
    sigemptyset(&stop.sa_mask);
    sigaction(sig, &stop, nullptr);
  }
  // A stop that came while the process was still starting (held back by a blocked mask it was
  // started with) is taken now, and ends the run as cleanly as a later one.
  sigset_t stops;
  sigemptyset(&stops);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, sig);
  sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
  // The world goes first: its behaviours still name the services and the store.
  driver_.reset();
  world_.reset();
  Preferences::bind_store(nullptr);
}

// Reads world_ unless a signal has come, so it may be called only once run() has made the world.
bool GameApp::stop_requested() const { return g_stop_signal != 0 || world_->quit_requested(); }

void GameApp::open_store() {
  if (options_.memory_store) {
    store_ = std::make_shared<MemoryPreferenceStore>();
    return;
  }
  const std::filesystem::path file = preference_file(data_dir_);
  if (options_.fresh) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
  }
  std::string why;
  store_ = SqlitePreferenceStore::open(file, &why);
  if (!store_) {
    // Never a silent stand-in: the run plays on, but the player hears at once (here, in the
    // window's notice and in the exit status) that nothing of it will be kept.
    std::cerr << "skyrend: progress will not be kept this run: the store " << file.string()
              << " cannot be opened for writing (" << why << ")\n";
    // The progress it holds is still shown and played with, where it can be read.
    store_ = std::make_shared<UnopenedPreferenceStore>(file.string(), why, read_store_values(file));
  }
}

int GameApp::run() {
  if (options_.quiet) Log::set_enabled(false);
  install_stop_handlers();  // again, for a GameApp run without main (tests): a second call changes nothing

  if (!options_.memory_store || options_.data_dir) {
    data_dir_ = resolve_data_directory(options_.data_dir ? std::optional<std::filesystem::path>(*options_.data_dir)
                                                         : std::nullopt);
  }
  if (options_.assets_dir) {
    if (!AssetDirectory::holds_assets(*options_.assets_dir)) {
      std::cerr << "skyrend: " << *options_.assets_dir << " holds no game data (levels.json is missing)\n";
      return 2;
    }
    AssetDirectory::set(*options_.assets_dir);
  }
  if (options_.scenario)
    if (auto text = read_text_file(*options_.scenario)) script_ = Script{*text, scenario_event_names(*text)};
  open_store();
  if (auto failed = start_world()) return *failed;
  const int code = options_.headless ? run_headless() : run_window();
  world_->shutdown();
  return report_unsaved(code);
}

std::optional<int> GameApp::start_world(const LocalClock* clock) {
  services_ = std::make_unique<LocalServices>(data_dir_, !options_.headless);
  if (clock) services_->clock() = *clock;
  keep_analytics_for_script();
  world_ = std::make_unique<World>();
  world_->set_store(store_);
  world_->set_services(std::make_shared<PlatformServices>(services_->view(store_.get())));
  if (options_.seed) world_->seed(*options_.seed);
  world_->set_physics(std::make_unique<BulletPhysicsWorld>());
  Preferences::bind_store(store_.get());

  if (auto err = setup_game(*world_)) {
    std::cerr << "skyrend: cannot start: " << *err << "\n";
    return 3;
  }
  if (options_.level) {
    const ModeTable& modes = LevelProgression::modes();
    const ModeRecord* mode = modes.mode_of_level(*options_.level);
    if (!mode) {
      std::cerr << "skyrend: --level wants a level number from 1 to " << modes.level_count() << "\n";
      return 2;
    }
    // The level list writes the mode offset beside the level; gameplay reads both (a level of
    // the second mode with "mode" left at 0 would play the first mode's tutorial).
    Preferences::Instance()->setLevel(*options_.level);
    keys::mode.set(world_->store(), mode->offset());
  }

  const std::string start = options_.scene   ? *options_.scene
                            : options_.level ? std::string(scene_names::kSkyrendGamePlay)
                                             : first_scene(options_.skip_intro);
  if (!world_->scenes().has_scene(start)) {
    std::cerr << "skyrend: no scene is named \"" << start << "\"\n";
    return 2;
  }
  world_->scenes().load(start);
  return std::nullopt;
}

bool GameApp::restart_for_script(ScenarioContext& ctx, std::string& error) {
  world_->shutdown();
  store_->flush_before_exit();
  if (const size_t unsaved = store_->unsaved_change_count())
    return error = std::to_string(unsaved) + " changes could not be saved before the restart", false;
  // The clock is the machine's: a script's stopped or moved clock stays as it was.
  const LocalClock clock = services_->clock();
  driver_.reset();
  world_.reset();
  Preferences::bind_store(nullptr);
  services_.reset();
  if (!options_.memory_store) {
    // Read back from the file, as a new process would (a memory store is kept: it is the data).
    store_.reset();
    const bool fresh = options_.fresh;
    options_.fresh = false;
    open_store();
    options_.fresh = fresh;
  }
  // What the previous run switched off in the process-wide log, a new process has on again.
  Log::set_enabled(!options_.quiet);
  Log::set_min_level(LogLevel::Info);
  Log::reset_once_keys();
  if (start_world(&clock)) return error = "the game could not start again (see above)", false;
  driver_ = std::make_unique<FrameDriver>(*world_);
  configure(*driver_);
  fill_scenario_context(ctx);
  driver_->run_frame(options_.frame_time);
  return true;
}

void GameApp::fill_scenario_context(ScenarioContext& ctx) {
  ctx.world = world_.get();
  ctx.driver = driver_.get();
  ctx.analytics = &services_->analytics();
  ctx.clock = &services_->clock();
  ctx.web = services_->recording_web();
  ctx.locale = &services_->locale();
}

int GameApp::report_unsaved(int code) {
  store_->flush_before_exit();
  const size_t unsaved = store_->unsaved_change_count();
  const bool kept_nothing = store_->keeps_nothing();
  if (unsaved == 0 && !kept_nothing) return code;
  if (kept_nothing)
    std::cerr << "skyrend: nothing of this run was saved"
              << (unsaved ? " (" + std::to_string(unsaved) + " changes)" : std::string()) << ": " << store_->save_problem()
              << "\n";
  else
    std::cerr << "skyrend: " << unsaved << " changes to the progress could not be saved to "
              << preference_file(data_dir_).string() << " (see the log)\n";
  return code == 0 ? kExitUnsaved : code;
}

void GameApp::keep_analytics_for_script() {
  // The analytics file is the record; memory keeps only the events a script's expectations read,
  // so an hour of play costs the process nothing.
  services_->analytics().keep_in_memory(script_ ? script_->event_names : std::vector<std::string>{});
}

void GameApp::configure(FrameDriver& driver) {
  driver.set_post_effects(options_.post_effects);
  driver.report_screen_size_to(&services_->device());
}

int GameApp::run_headless() {
  driver_ = std::make_unique<FrameDriver>(*world_);
  configure(*driver_);
  if (options_.scenario) {
    ScenarioContext ctx;
    fill_scenario_context(ctx);
    ctx.registry_default = [](const std::string& key) { return registry_default(key); };
    ctx.frame_dt = options_.frame_time;
    ctx.stop_requested = [] { return g_stop_signal != 0; };
    ctx.restart = [this](ScenarioContext& c, std::string& error) { return restart_for_script(c, error); };
    ScenarioRunner runner(ctx);
    // The first frame builds the start scene; scripts begin with it in place.
    driver_->run_frame(options_.frame_time);
    // A script that could not be read is reported as the runner reports any such file.
    return script_ ? runner.run_text(script_->text, *options_.scenario) : runner.run_file(*options_.scenario);
  }
  long frames = 0;
  while (!stop_requested() && (!options_.frames || frames < *options_.frames)) {
    driver_->run_frame(options_.frame_time);
    ++frames;
  }
  return 0;
}

int GameApp::run_window() {
  WindowLoop loop(*world_, options_, data_dir_);
  if (!loop.open()) {
    // Never a silent fallback: a headless loop nobody asked for only burns a core.
    std::cerr << "skyrend: cannot open a window: " << loop.failure()
              << "\n  play-test without one with --headless, or draw offscreen with SDL_VIDEODRIVER=offscreen\n";
    return kExitNoWindow;
  }
  // The driver exists only after open() has succeeded, so it cannot be configured earlier.
  configure(loop.driver());
  return loop.run([this] { return stop_requested(); });
}

}  // namespace sky
