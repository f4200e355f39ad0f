#pragma once
// The coin balance shown during play; pays 100 to 199 coins for each enemy aircraft destroyed.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Text;

class ScoreScript : public Behaviour {
 public:
  static constexpr const char* kClassName = "ScoreScript";
  static inline WorldInstance<ScoreScript> instance;

  Ref<Text> textScore;
  int score = 0;
  int currentscore = 0;

  // The kill hook's coin grant: a random 100..199 on top of the stored balance, written at once.
  void NewRandomObject();
  void Coinsadd() { NewRandomObject(); }

  static void bind(Binder<ScoreScript>& b);
  void on_start() override;
  void on_update() override;
  void on_destroy() override;

 private:
  void refresh();
  Connection kills_;  // pays for each enemy aircraft going down while this is the live display
};

}  // namespace sky
