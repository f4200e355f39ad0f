// Which desktop events count as the player's press that goes on from a timed screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include "backends/sdl_gl/input_settings.hpp"
#include "backends/sdl_gl/sdl_desktop_input.hpp"
#include "engine/core/world.hpp"

namespace sky {
namespace {

SDL_Event key(SDL_EventType type, SDL_Keycode sym, bool repeat = false, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  // The modifiers travel inside the event, so the Alt + Enter row is one Return press carrying
  // KMOD_LALT, with no Alt press sent before it.
  e.key.keysym.mod = mod;
  // SDL sets this on the further key-downs of a held key: Q counts 1 with it at 0 and nothing with
  // it at 1.
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event mouse(SDL_EventType type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  // Not SDL_TOUCH_MOUSEID, which SDL gives to mouse events it makes from touches.
  e.button.which = 0;
  e.button.x = 20, e.button.y = 20;
  return e;
}

// The type must be one of the two controller button types, as only cbutton is filled in.
SDL_Event pad(SDL_EventType type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = button;
  return e;
}

TEST(DesktopPresses, AnyKeyClickOrPadButtonGoingDownCountsButNotRepeatsReleasesOrWindowKeys) {
  struct Case {
    const char* what;
    SDL_Event event;
    int counted;
  };
  const Case cases[] = {
      {"an unbound letter", key(SDL_KEYDOWN, SDLK_q), 1},
      {"a bound key (fire)", key(SDL_KEYDOWN, SDLK_SPACE), 1},
      {"Escape", key(SDL_KEYDOWN, SDLK_ESCAPE), 1},
      {"a held key repeating", key(SDL_KEYDOWN, SDLK_q, true), 0},
      {"a key coming up", key(SDL_KEYUP, SDLK_q), 0},
      {"the full-screen key", key(SDL_KEYDOWN, SDLK_F11), 0},
      {"the screenshot key", key(SDL_KEYDOWN, SDLK_F12), 0},
      {"Alt + Enter", key(SDL_KEYDOWN, SDLK_RETURN, false, KMOD_LALT), 0},
      {"Alt alone", key(SDL_KEYDOWN, SDLK_LALT), 0},
      {"a left click", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), 1},
      {"a right click", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), 1},
      {"a mouse button coming up", mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), 0},
      {"pad A", pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), 1},
      {"pad Start", pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START), 1},
      {"pad back button, unbound", pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_BACK), 1},
      {"a pad button coming up", pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A), 0},
  };
  for (const Case& c : cases) {
    // A fresh world and input for each row, so a key left down by one cannot change the next.
    World w;
    SdlDesktopInput input(w, InputSettings::defaults());
    const uint64_t before = w.input().presses();
    input.handle_event(c.event, {1280, 720}, {1280, 720});
    // The difference is unsigned: a counter that went down would wrap to a huge number and fail,
    // not pass as 0.
    EXPECT_EQ(w.input().presses() - before, static_cast<uint64_t>(c.counted)) << c.what;
  }
}

}  // namespace
}  // namespace sky
