// A bare scene for checking the engine end to end from scenario scripts: a counter that
// counts frames and seconds, a button that adds to it, and a text that shows it.
#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/scenes/scene_builders.hpp"

namespace sky {
namespace {

class ArenaCounter : public Behaviour {
 public:
  static constexpr const char* kClassName = "ArenaCounter";
  int frames = 0;
  int presses = 0;
  int ticks = 0;  // one per scaled second, from a routine
  Text* label = nullptr;
  Button* addButton = nullptr;

  static void bind(Binder<ArenaCounter>& b) {
    b.op("Add", &ArenaCounter::Add);
    b.op("AddMany", &ArenaCounter::AddMany);
    b.field("frames", &ArenaCounter::frames);
    b.field("presses", &ArenaCounter::presses);
    b.field("ticks", &ArenaCounter::ticks);
    b.field("label", &ArenaCounter::label);
    b.field("addButton", &ArenaCounter::addButton);
  }
  void Add() { AddMany(1); }
  void AddMany(int n) {
    presses += n;
    keys::arena_presses.set(world().store(), presses);
  }
  void on_start() override { start_routine(Tick()); }
  void on_update() override {
    ++frames;
    if (label) label->text = "presses " + std::to_string(presses);
  }
  Routine Tick() {
    for (;;) {
      co_await WaitSeconds(1);
      ++ticks;
    }
  }
};

}  // namespace

void build_test_arena_scene(World& w) {
  auto& root = w.create_object("Arena");
  auto& counter = root.add<ArenaCounter>();
  auto& label_obj = w.create_object("Label", &root);
  counter.label = &label_obj.add<Text>();
  auto& button_obj = w.create_object("AddButton", &root);
  counter.addButton = &button_obj.add<Button>();
  counter.addButton->add_call(&counter, "Add");
}

}  // namespace sky
