/*
 * Counts downed enemies and holds the figures the HUD shows. Kills arrive through a signal
 * connected at creation, and each one also rereads the coin balance. That balance is only
 * displayed here, never written, while health and time are pushed in by callers.
 */
#include "game/player_data/statistics.hpp"

#include <charconv>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/events/enemy_down.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {


void Statistics::bind(Binder<Statistics>& b) {
  b.op("killingEnemies", &Statistics::killingEnemies);
  b.op("CoinScore", &Statistics::CoinScore);
  b.op("MissilesCount", &Statistics::MissilesCount);
  b.op("Time", &Statistics::Time);
  b.op("Healthh", &Statistics::Healthh);
  b.op("Headshots", &Statistics::Headshots);
  b.op("TotalEnemies", &Statistics::TotalEnemies);
  b.field("scores", &Statistics::scores);
  b.field("HealthText", &Statistics::HealthText);
  b.field("myscore", &Statistics::myscore);
  b.field("KillEnemyCount", &Statistics::KillEnemyCount);
  b.field("MissilesCountss", &Statistics::MissilesCountss);
  b.field("TimerCount", &Statistics::TimerCount);
  b.field("health", &Statistics::health);
}

void Statistics::on_created() {
  instance = this;
  // Unlike the coin payment in ScoreScript, the count takes every kind of enemy.
  kills_ = enemy_down(world()).connect([this](const EnemyDown&) { killingEnemies(); }, kill_path::kStatistics);
}

void Statistics::on_destroy() {
  if (instance == this) instance = nullptr;
  kills_.reset();
}

void Statistics::killingEnemies() {
  ++KillEnemyCount;
  CoinScore();
}

void Statistics::CoinScore() {
  myscore = keys::score.get(world().store());
  if (scores) scores->text = std::to_string(myscore);
}

std::string Statistics::float_text(float v) {
  // A float's everyday text has at most seven significant digits: 145 of 150 hit points read
  // 96.66666, not the 96.666664 that would bring the exact float back.
  char buf[32];
  // Seven digits with sign, point and exponent fit well within 32 characters. to_chars writes no
  // terminating zero, so the string is built from the range up to r.ptr. Trailing zeros are
  // dropped: 87.5 gives "87.5".
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  return std::string(buf, r.ptr);
}

// Expects a percentage, not hit points; health keeps the unrounded value.
void Statistics::Healthh(float life) {
  health = life;
  if (HealthText) HealthText->text = float_text(life) + "%";
}

}  // namespace sky
