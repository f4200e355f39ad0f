#include "game/player_data/statistics.hpp"

namespace sky {

Statistics* Statistics::instance = nullptr;

void Statistics::on_created() { instance = this; }
void Statistics::on_destroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace sky
