/*
 * Declares a counter that other code can reach through instance; the label text is rebuilt from it
 * on each update.
 */
#pragma once
// The enemies-left display of a level: "left/total" from its own counter.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Text;

class EnemyLeft : public Behaviour {
 public:
  static constexpr const char* kClassName = "EnemyLeft";
  static inline WorldInstance<EnemyLeft> instance;

  int enterTotalEnimes = 0;
  // The count shown: on_start fills it from enterTotalEnimes, on_update keeps it from staying
  // below 0.
  int myenemiesleft = 0;
  std::vector<Ref<GameObject>> enemies;
  // Length of enemies at the last update, emptied refs included.
  int enemiesLeft = 0;
  bool killedAllEnemies = false;
  Ref<Text> finalEnemyShowText;

  static void bind(Binder<EnemyLeft>& b);
  void on_created() override { instance = this; }
  void on_start() override;
  void on_update() override;
  void on_destroy() override;
};

}  // namespace sky
