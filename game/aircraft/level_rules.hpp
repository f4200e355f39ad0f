#pragma once
// What the flight kit asks of the level being flown, without knowing level play: whether the
// level's outcome is settled (AI pilots then stop for good), and what losing the player's
// aircraft does. Level play puts its rules in place as soon as its level setup or level flow
// comes alive; a flight without either has nothing settled and loses nothing.
namespace sky {

class LevelRules {
 public:
  virtual bool settled() const = 0;
  virtual void player_lost() = 0;

  static void use(LevelRules* rules) { current_ = rules; }
  static bool level_settled() { return current_ && current_->settled(); }
  static void report_player_lost() {
    if (current_) current_->player_lost();
  }

 protected:
  ~LevelRules() = default;

 private:
  inline static LevelRules* current_ = nullptr;
};

}  // namespace sky
