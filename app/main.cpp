// skyrend: the desktop arcade air-combat game.
#include <malloc.h>

#include <iostream>

#include "app/app_options.hpp"
#include "app/game_app.hpp"

namespace {

// Large blocks (pictures, sounds, vertex data, the driver's buffers) get pages of their own,
// returned whole when freed, instead of leaving holes in the heap that only smaller blocks can
// reuse (3-4 MiB less resident in a level). Fixing the threshold also stops glibc's own tuning,
// which would trim the heap's top at 128 KiB and so give back and fault in again what the driver
// frees and takes every frame: trimming starts at 4 MiB.
void tune_heap() {
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
  sky::GameApp::install_stop_handlers();
  tune_heap();
  sky::AppOptions options;
  if (auto err = sky::parse_app_options(std::vector<std::string>(argv + 1, argv + argc), options)) {
    std::cerr << "skyrend: " << *err << "\n" << sky::app_usage();
    return 2;
  }
  if (options.version) {
    std::cout << sky::app_version() << "\n";
    return 0;
  }
  if (options.help) {
    std::cout << sky::app_usage();
    return 0;
  }
  return sky::GameApp(std::move(options)).run();
}
