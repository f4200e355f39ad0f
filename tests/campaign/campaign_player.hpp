#pragma once
// The whole campaign played as a new player plays it: the real game from its first scene on a
// fresh store, through the splash and the menu by pressing buttons, each level flown by the HUD
// pilot, the payout taken from the result panel's next button, the next aircraft bought in the
// hangar as soon as the coins allow, every mode entered from its card once it opens.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace sky::test {

// One level of the campaign as it went.
struct CampaignRow {
  int level = 0;
  std::string aircraft;   // the aircraft flown on the winning (or last) try
  int tries = 0;          // flights needed, the winning one included
  bool won = false;
  double seconds = 0;     // from the level's start to its quota, on the winning try
  int hp = 0, hp_max = 0; // hit points left at the win
  int kills = 0, quota = 0;
  long coins_before = 0;  // on entering the level's first try
  long coins_after = 0;   // once the result panel's payout is in
  int bullets_bought = 0; // from the ammo shop, over every try
  int missiles_bought = 0;
  long ammo_coins = 0;    // what those bullets and missiles cost
};

class CampaignPlayer {
 public:
  // `seed` seeds the world's random numbers, so one seed always plays the same run.
  explicit CampaignPlayer(uint32_t seed = 1);
  ~CampaignPlayer();
  CampaignPlayer(const CampaignPlayer&) = delete;
  CampaignPlayer& operator=(const CampaignPlayer&) = delete;

  // Plays levels 1..`last` in order; a level lost `max_tries` times ends the run. `progress`
  // gets a line per flight.
  std::vector<CampaignRow> play(int last = 24, int max_tries = 3, std::ostream* progress = nullptr);
  // Why the run stopped early (a button it could not reach, a level it could not win).
  const std::string& fault() const { return fault_; }
  // Each aircraft bought: the level about to be played then, and the aircraft's hangar index.
  struct Purchase {
    int before_level = 0;
    int aircraft = 0;
  };
  const std::vector<Purchase>& bought() const { return bought_; }

  static void print_table(std::ostream& out, const std::vector<CampaignRow>& rows);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string fault_;
  std::vector<Purchase> bought_;
};

}  // namespace sky::test
