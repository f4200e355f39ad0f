#pragma once
// In-level statistics for the HUD: kills, the coin balance beside them, health and the clock.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Text;

class Statistics : public Behaviour {
 public:
  static constexpr const char* kClassName = "Statistics";
  static inline WorldInstance<Statistics> instance;

  Ref<Text> scores;
  Ref<Text> HealthText;
  int myscore = 0, KillEnemyCount = 0, MissilesCountss = 0, TimerCount = 0;
  float health = 0;

  void killingEnemies();
  void CoinScore();
  void MissilesCount() { ++MissilesCountss; }
  void Time(int sec) { TimerCount = sec; }
  void Healthh(float life);
  void Headshots() {}
  void TotalEnemies(int total) { (void)total; }

  // The float's shortest round-trip decimal form, as the health text shows it ("87.5", "100").
  static std::string float_text(float v);

  static void bind(Binder<Statistics>& b);
  void on_created() override;
  void on_start() override { CoinScore(); }
  void on_destroy() override;

 private:
  Connection kills_;  // every enemy going down counts
};

}  // namespace sky
