#pragma once
// The coin counter of the level-complete panel: refreshed on request and 2 s after it starts,
// with the coin animation the next-level button shows.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Text;

class updatecoins : public Behaviour {
 public:
  static constexpr const char* kClassName = "updatecoins";
  static inline WorldInstance<updatecoins> Instance;

  Ref<Text> coins;
  Ref<GameObject> Sound;
  Ref<GameObject> coinAnim;

  void Coinsset();

  static void bind(Binder<updatecoins>& b);
  void on_created() override { Instance = this; }
  void on_start() override { start_routine(CoinsUpdate()); }
  void on_destroy() override;

 private:
  Routine CoinsUpdate();
};

}  // namespace sky
