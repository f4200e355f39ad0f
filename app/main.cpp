// skyrend: the desktop arcade air-combat game.
#include <iostream>

#include "app/app_options.hpp"
#include "app/game_app.hpp"

int main(int argc, char** argv) {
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
